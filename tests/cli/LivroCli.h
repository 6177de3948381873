#pragma once

#include "livro/LivroReceitas.h"
#include "support/PastaTeste.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace panelora::teste {

struct Saida {
    int status;
    QString saida;
    QString erros;
};

// The tool on a book, its input given and then closed, as a script would run it.
struct LivroCli {
    Saida Rodar(const QStringList& argumentos, const QByteArray& entrada = {}) {
        QProcess processo;
        processo.start(QStringLiteral(PANELORA_CLI),
                       QStringList{QStringLiteral("--pasta"), pasta.Caminho()} + argumentos);
        processo.write(entrada);
        processo.closeWriteChannel();
        EXPECT_TRUE(processo.waitForFinished(60000));
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }

    PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

}  // namespace panelora::teste
