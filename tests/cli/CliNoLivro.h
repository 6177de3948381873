#pragma once

#include "cli/ComandosCli.h"
#include "livro/LivroReceitas.h"
#include "support/PastaTeste.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace panelora::teste {

struct Execucao {
    int status;
    QString saida;
    QString erros;
};

// The command line run in this process on an empty book of its own.
struct CliNoLivro : ::testing::Test {
    Execucao Rodar(const QStringList& argumentos) {
        QString saida, erros;
        QTextStream fluxoSaida(&saida), fluxoErros(&erros);
        const int status = ExecutarCli(argumentos, pasta.Caminho(), u',', fluxoSaida, fluxoErros);
        fluxoSaida.flush();
        fluxoErros.flush();
        return {status, saida, erros};
    }

    PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

}  // namespace panelora::teste
