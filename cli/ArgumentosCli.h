#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace panelora {

enum class ComandoCli { Ajuda, Versao, Listar, Mostrar };

// What the command line asks for; `erroUso` says why it is wrong, empty when it is not.
struct ArgumentosCli {
    ComandoCli comando = ComandoCli::Ajuda;
    std::optional<QString> pasta;  // --pasta; absent means the program's own choice
    qint64 idReceita = 0;          // for mostrar
    QString erroUso;
};

// The arguments after the program's name: options first, then the command and its own
// arguments. --help and --version answer at once, whatever follows them.
ArgumentosCli LerArgumentosCli(const QStringList& argumentos);

QString TextoUso();

}  // namespace panelora
