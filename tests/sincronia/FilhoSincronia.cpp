// A child process for the kill test: syncs a book with a folder, as panelora-cli does, and
// kills itself with SIGKILL just before its Nth call that changes a file.
#include "cli/ComandosCli.h"

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include <cstdlib>

void MorrerNaOperacao(long n);

// filho LIVRO PASTA N: the program folder, the folder to sync with, and the call to die
// before (0: never). The exit status is the command line's.
int main(int argc, char** argv) {
    if (argc != 4) return 2;
    QCoreApplication aplicacao(argc, argv);
    MorrerNaOperacao(std::atol(argv[3]));
    QString saida, erros;
    QTextStream fluxoSaida(&saida), fluxoErros(&erros);
    return panelora::ExecutarCli({QStringLiteral("sincronizar"), QString::fromLocal8Bit(argv[2])},
                                 QString::fromLocal8Bit(argv[1]), u',', fluxoSaida, fluxoErros);
}
