/*
 * Runs the `email` verb and `exportar --email` in this process and checks the exit status, the
 * error text and the message file they leave. Each test stores its recipes through the fixture's
 * `livro`, then calls `Rodar`, which works on the same folder. Success is judged from the bytes of
 * the message, and a refusal from the start of the error text and from the message file being
 * absent.
 */
#include "cli/CliNoLivro.h"
#include "exchange/Base64Class.h"
#include "support/ArquivosTeste.h"
#include "support/LivroTeste.h"

#include <QFile>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Execucao;

struct EmailCli : teste::CliNoLivro {
    QString Mensagem() const { return pasta.Caminho() + QStringLiteral("saida.eml"); }
};

TEST_F(EmailCli, WritesTheMessageOfAStoredRecipe) {
    const qint64 id = teste::Guardar(livro, teste::ReceitaTeste(QStringLiteral("Bolo")));
    const Execucao execucao = Rodar({QStringLiteral("email"), QString::number(id), Mensagem()});
    EXPECT_EQ(execucao.status, kSaidaSucesso) << execucao.erros.toStdString();
    QFile mensagem(Mensagem());
    ASSERT_TRUE(mensagem.open(QIODevice::ReadOnly));
    // The line breaks on both sides pin the whole header line, so a longer subject would not
    // match.
    EXPECT_TRUE(mensagem.readAll().contains("\r\nSubject: Receita de Bolo\r\n"));
}

TEST_F(EmailCli, RefusesWhatTheButtonRefusesAndBadArguments) {
    Receita protegida = teste::ReceitaTeste(QStringLiteral("Protegida"));
    // Apart from the name, only this field differs from the recipe the first test sends, so the
    // refusal in the first case comes from it.
    protegida.tipo = 3;
    const QString id = QString::number(teste::Guardar(livro, protegida));
    // A well-formed command that the book cannot serve ends in `kSaidaFalha`, a bad argument list
    // in `kSaidaUsoErrado`. `erro` is compared as a prefix, so text may follow it.
    const struct {
        QStringList argumentos;
        int status;
        QString erro;
    } casos[] = {
        {{QStringLiteral("email"), id, Mensagem()},
         kSaidaFalha,
         QStringLiteral("Esta Receita não pode ser Enviada por Email!\n")},
        {{QStringLiteral("email"), QStringLiteral("999"), Mensagem()},
         kSaidaFalha,
         QStringLiteral("Receita não encontrada: 999\n")},
        {{QStringLiteral("email"), id}, kSaidaUsoErrado, QStringLiteral("Faltam o número")},
        {{QStringLiteral("email"), QStringLiteral("-1"), Mensagem()},
         kSaidaUsoErrado,
         QStringLiteral("Número de receita inválido: -1")},
        {{QStringLiteral("email"), id, Mensagem(), QStringLiteral("a")},
         kSaidaUsoErrado,
         QStringLiteral("Argumento a mais: a")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(u' ').toStdString());
        const Execucao execucao = Rodar(caso.argumentos);
        EXPECT_EQ(execucao.status, caso.status);
        EXPECT_TRUE(execucao.erros.startsWith(caso.erro)) << execucao.erros.toStdString();
        // All cases share this path, so a message written by one would also fail those after it.
        EXPECT_FALSE(QFile::exists(Mensagem()));
    }
}

TEST_F(EmailCli, ExportWritesThePackageAndItsMessage) {
    const qint64 bolo = teste::Guardar(livro, teste::ReceitaTeste(QStringLiteral("Bolo <fubá>")));
    const qint64 pudim = teste::Guardar(livro, teste::ReceitaTeste(QStringLiteral("Pudim")));
    const QString pacote = pasta.Caminho() + QStringLiteral("p.pn$");
    // Pudim is named first but the message must list Bolo first, so the order of the arguments
    // does not decide the order of the list.
    const Execucao execucao = Rodar({QStringLiteral("exportar"), pacote, QStringLiteral("--email"),
                                     Mensagem(), QString::number(pudim), QString::number(bolo)});
    ASSERT_EQ(execucao.status, kSaidaSucesso) << execucao.erros.toStdString();
    const QByteArray texto = teste::BytesArquivo(Mensagem());
    EXPECT_TRUE(texto.contains("<LI>Bolo &lt;fub=E1&gt;<LI>Pudim</TBODY></TABLE>\r\n"));
    // The end of the last part's headers: `de` is the first base64 byte after the blank line, and
    // the slice stops at the line break before the next boundary. Decoded, it must equal the
    // package on disk byte for byte.
    const QByteArray inicio = "?=\"\r\n\r\n";
    const qsizetype de = texto.lastIndexOf(inicio) + inicio.size();
    EXPECT_EQ(Base64Class::DecodeToByteArray(QByteArrayView(texto).sliced(
                  de, texto.indexOf("\r\n------=_NextPart_000_0009", de) - de)),
              teste::BytesArquivo(pacote));
}

TEST_F(EmailCli, ExportWithoutTheMessagesPathIsAUsageError) {
    const Execucao execucao =
        Rodar({QStringLiteral("exportar"), pasta.Caminho() + QStringLiteral("p.pn$"),
               QStringLiteral("--email")});
    EXPECT_EQ(execucao.status, kSaidaUsoErrado);
    EXPECT_TRUE(
        execucao.erros.startsWith(QStringLiteral("Falta o arquivo da mensagem de --email.")));
}

}  // namespace
}  // namespace panelora
