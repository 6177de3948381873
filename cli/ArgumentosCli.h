#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace panelora {

enum class ComandoCli {
    Ajuda,
    Versao,
    Listar,
    Mostrar,
    Backup,
    Restaurar,
    Exportar,
    Importar,
    Imprimir,
    Email
};

// What the command line asks for; `erroUso` says why it is wrong, empty when it is not.
struct ArgumentosCli {
    ComandoCli comando = ComandoCli::Ajuda;
    std::optional<QString> pasta;            // --pasta; absent means the program's own choice
    qint64 idReceita = 0;                    // for mostrar and email
    QString arquivo;                         // for backup and restaurar
    bool sim = false;                        // restaurar --sim: the question answered beforehand
    std::optional<std::vector<qint64>> ids;  // exportar's recipes; absent for the list's own
    QString email;                           // exportar --email: the package's message
    std::optional<bool> duplicadas;          // importar --duplicadas; absent: ask
    QString erroUso;
};

// The arguments after the program's name: options first, then the command and its own
// arguments. --help and --version answer at once, whatever follows them.
ArgumentosCli LerArgumentosCli(const QStringList& argumentos);

QString TextoUso();

}  // namespace panelora
