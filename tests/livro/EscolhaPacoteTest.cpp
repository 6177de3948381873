/*
 * Checks that a package chosen by ids holds the same recipes whether the list is short or long.
 * The long list is the short one behind 2000 ids that match nothing. For each list and type
 * filter, the full reading, the reading of names and the count must agree.
 */
#include "livro/LivroPacotes.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <gtest/gtest.h>

#include <numeric>

namespace panelora {
namespace {

using teste::Guardar;
using teste::ReceitaTeste;

// A few chosen ids are read by themselves and many by one scan of the book: either way the
// package takes the same recipes, by name, and only those its type filter lets through.
TEST(EscolhaPacote, AFewIdsAndManyGiveTheSameRecipesInTheSameOrder) {
    teste::PastaTeste pasta;
    BancoDados banco(pasta.CaminhoBanco());
    LivroReceitas livro(banco, pasta.Caminho());
    std::vector<qint64> guardados;
    for (const char16_t* nome : {u"Quindim", u"arroz doce", u"Bolo", u"Pudim", u"Bolo"}) {
        Receita receita = ReceitaTeste(QString::fromUtf16(nome), {u"açúcar"_qs});
        if (receita.nome == u"Pudim") receita.tipo = 2;
        guardados.push_back(Guardar(livro, receita));
    }
    // The list starts with Quindim and has the second Bolo before the first, so it is in neither
    // name nor saving order. 999'999 belongs to no recipe and must be passed over.
    const std::vector<qint64> poucos{guardados[0], guardados[4], guardados[2],
                                     guardados[3], guardados[1], 999'999};
    std::vector<qint64> muitos(2000);
    std::iota(muitos.begin(), muitos.end(), 10'000);
    muitos.insert(muitos.end(), poucos.begin(), poucos.end());

    const auto lidos = [&](const std::vector<qint64>& ids, FiltroTipo filtro) {
        QStringList nomes;
        const EscolhaPacote escolha{ids, filtro};
        // The id goes into the text because two recipes are called Bolo; names alone would not
        // show them swapped.
        const qint64 total = PercorrerPacote(livro, escolha, [&](const Receita& receita) {
            nomes << receita.nome + u'#' + QString::number(*receita.id) + u'/' +
                         receita.ingredientes.at(0).nome;
        });
        QStringList soNomes;
        PercorrerNomesPacote(livro, escolha, [&](const QString& nome) { soNomes << nome; });
        EXPECT_EQ(ContarPacote(livro, escolha), total);
        EXPECT_EQ(soNomes.size(), total);
        return nomes;
    };
    for (FiltroTipo filtro : {FiltroTipo::Todos, FiltroTipo::Enviaveis}) {
        const QStringList porPoucos = lidos(poucos, filtro);
        EXPECT_EQ(porPoucos, lidos(muitos, filtro));
        // Pudim, given tipo 2 above, is the one Enviaveis leaves out: 5 - 1 = 4.
        EXPECT_EQ(porPoucos.size(), filtro == FiltroTipo::Todos ? 5 : 4);
    }
    // By plain character codes the lower-case "arroz doce" would come last; coming first shows
    // that the order ignores case.
    EXPECT_EQ(lidos(poucos, FiltroTipo::Todos).first(),
              u"arroz doce#"_qs + QString::number(guardados[1]) + u"/açúcar"_qs);
}

}  // namespace
}  // namespace panelora
