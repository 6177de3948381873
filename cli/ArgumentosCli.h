#pragma once

#include "livro/EscalaReceita.h"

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
    Email,
    ImportarReceita,
    Buscar,
    ExportarPasta,
    Sincronizar,
    Compras
};

// compras: a recipe at `fator` times its servings.
struct PedidoCompra {
    qint64 idReceita = 0;
    double fator = 1;
};

// What the command line asks for; `erroUso` says why it is wrong, empty when it is not.
struct ArgumentosCli {
    ComandoCli comando = ComandoCli::Ajuda;
    std::optional<QString> pasta;  // --pasta; absent means the program's own choice
    qint64 idReceita = 0;          // for mostrar and email
    bool json = false;             // mostrar --json: a schema.org Recipe; compras --json
    EscalaPedida escala;           // mostrar and imprimir: --porcoes or --fator
    std::vector<PedidoCompra> compras;
    QString arquivo;                         // for backup and restaurar; sincronizar's folder
    bool sim = false;                        // restaurar --sim: the question answered beforehand
    bool desfazer = false;                   // restaurar --desfazer: no file, the last one undone
    std::optional<std::vector<qint64>> ids;  // exportar's recipes; absent for the list's own
    QString email;                           // exportar --email: the package's message
    std::optional<bool> duplicadas;          // importar --duplicadas; absent: ask
    QStringList entradas;                    // importar-receita's pages: files or addresses
    QString texto;                           // buscar's words
    std::optional<int> limite;               // buscar --limite: at most this many lines
    QString codificacao;                     // importar-receita --codificacao; empty: detect
    QString erroUso;
};

// The arguments after the program's name: options first, then the command and its own
// arguments. --help and --version answer at once, whatever follows them.
ArgumentosCli LerArgumentosCli(const QStringList& argumentos);

QString TextoUso();

}  // namespace panelora
