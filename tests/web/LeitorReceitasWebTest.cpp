/*
 * Runs the reader in a real event loop against a local server that serves a page but holds its
 * picture back, and checks that two recipes sharing that picture cost one request.
 */
#include "support/ServidorHttpTeste.h"
#include "web/LeitorReceitasWeb.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// A server that lets the picture's time pass is not waited for again in the same run.
TEST(LeitorReceitasWeb, WaitsOnceForAPictureHostThatNeverAnswers) {
    teste::ServidorHttpTeste servidor;
    const QByteArray receita = R"({"@type": "Recipe", "name": "R", "image": "/muda.jpg"})";
    servidor.Definir(u"/p.html"_qs, "<script type=\"application/ld+json\">[" + receita + "," +
                                        receita + "]</script>");
    // Held, so the connection opens but stays silent past the reader's 200 ms limit.
    servidor.DefinirResposta(u"/muda.jpg"_qs, {{}, 200, teste::ServidorHttpTeste::Modo::Retido});
    LeitorReceitasWeb leitor({}, {std::chrono::milliseconds(200)});
    EntradaLida lida;
    QEventLoop laco;
    leitor.Ler(servidor.Endereco() + u"/p.html"_qs, [&](EntradaLida resultado) {
        lida = std::move(resultado);
        laco.quit();
    });
    // If the callback never comes, this ends the loop and the size check below fails on an empty
    // result.
    QTimer::singleShot(30000, &laco, &QEventLoop::quit);
    laco.exec();
    ASSERT_EQ(lida.receitas.size(), 2u);
    // A second try at the picture would show here as a third path.
    EXPECT_EQ(servidor.pedidos, (QStringList{u"/p.html"_qs, u"/muda.jpg"_qs}));
    for (const ReceitaWeb& lidaReceita : lida.receitas) {
        EXPECT_TRUE(lidaReceita.figura.isEmpty());
        ASSERT_EQ(lidaReceita.avisos.size(), 1);
        EXPECT_TRUE(lidaReceita.avisos.first().contains(u"não respondeu a tempo"_qs));
    }
    servidor.Liberar();
}

}  // namespace
}  // namespace panelora
