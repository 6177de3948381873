#pragma once

#include "cli/ComandosCli.h"
#include "livro/LivroReceitas.h"
#include "support/PastaTeste.h"

#include <QFile>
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
    Execucao Rodar(const QStringList& argumentos) { return Rodar(argumentos, pasta.Caminho()); }

    // On the book of another program folder.
    static Execucao Rodar(const QStringList& argumentos, const QString& pastaLivro) {
        QString saida, erros;
        QTextStream fluxoSaida(&saida), fluxoErros(&erros);
        const int status = ExecutarCli(argumentos, pastaLivro, u',', fluxoSaida, fluxoErros);
        fluxoSaida.flush();
        fluxoErros.flush();
        return {status, saida, erros};
    }

    Execucao Importar(const QStringList& argumentos) {
        return Rodar(QStringList{QStringLiteral("importar-receita")} + argumentos);
    }
    size_t Receitas() { return livro.LinhasLista({}, u',').Tamanho(); }

    // A file of the cook's beside the book, for a verb to read.
    QString Arquivo(const QString& nome, const QByteArray& bytes) {
        const QString caminho = pasta.Caminho() + nome;
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
        return caminho;
    }

    PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

}  // namespace panelora::teste
