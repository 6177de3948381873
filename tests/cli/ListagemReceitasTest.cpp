/*
 * Compares the listing that EscreverListagem streams straight from the database with one built
 * another way, from the rows of the recipe list sorted in memory. Both come out as one UTF-8
 * string, so a difference in order, in a field or in a line end shows up. No tool is started; all
 * runs inside the test.
 */
#include "cli/ListagemReceitas.h"

#include "livro/LivroReceitas.h"
#include "livro/TextoSemCaixa.h"
#include "support/PastaTeste.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// Replaces character by character and keeps the length: Engenho followed by a carriage return
// becomes Engenho and a space, with nothing trimmed.
QString SemQuebras(QStringView valor) {
    QString campo = valor.toString();
    for (QChar& c : campo)
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    return campo;
}

// The listing as the list's rows give it, sorted in memory by folded keys with the collation
// breaking ties: what the streamed listing must equal byte for byte.
std::string ListagemDaTabela(const TabelaReceitas& tabela) {
    std::vector<size_t> ordem(tabela.Tamanho());
    std::iota(ordem.begin(), ordem.end(), size_t{0});
    // Sorts row indexes and leaves the table alone. Where neither the folded keys nor the
    // collation tell two names apart, the lower recipe number goes first; as numbers are unique,
    // no two rows compare equal and the result doesn't depend on std::sort being unstable.
    std::sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        const QStringView nomeA = tabela.Texto(a, kColunaNome);
        const QStringView nomeB = tabela.Texto(b, kColunaNome);
        int resultado = ChaveSemCaixa(nomeA).compare(ChaveSemCaixa(nomeB));
        if (resultado == 0) resultado = CompararSemCaixa(nomeA, nomeB);
        return resultado != 0 ? resultado < 0 : tabela.Id(a) < tabela.Id(b);
    });
    QString texto;
    for (const size_t linha : ordem) {
        texto += QString::number(tabela.Id(linha));
        for (const int coluna : {kColunaNome, kColunaTipo, kColunaOrigem})
            texto += u'\t' + SemQuebras(tabela.Texto(linha, coluna));
        texto += u'\n';
    }
    return texto.toStdString();
}

std::string Listagem(BancoDados& banco) {
    QString texto;
    QTextStream saida(&texto);
    EscreverListagem(banco, saida);
    saida.flush();
    return texto.toStdString();
}

// Names whose bytes order otherwise than the collation does: accents, case, ties by number.
TEST(ListagemReceitas, StreamedFromTheBookEqualsTheListsOwnOrder) {
    const teste::PastaTeste pasta;
    BancoDados banco(pasta.CaminhoBanco());
    LivroReceitas livro(banco, pasta.Caminho());
    const struct {
        const char* nome;
        const char* classificacao;
        const char* origem;
    } receitas[] = {
        {"Zimbro", "", ""},
        {"caju", "Doces", ""},
        {"CAJU", "", "Pará"},
        {"Caju", "Sucos", ""},
        {"Ábacaxi", "Sucos", "Zona\tda\nmata"},
        {"abacate", "", ""},
        {"Açúcar queimado", "Doces", ""},
        {"acucar queimado", "", ""},
        {"Acucar mascavo", "", "Engenho\r"},
        {"açaí", "Bebidas", "Belém"},
        {"Pão\tde queijo", "Pães", "Minas"},
        {"Éclair", "", ""},
        {"eclair", "", ""},
    };
    for (const auto& r : receitas) {
        Receita receita;
        receita.nome = QString::fromUtf8(r.nome);
        receita.classificacao = QString::fromUtf8(r.classificacao);
        receita.origem = QString::fromUtf8(r.origem);
        receita.modo = QStringLiteral("Misture.");
        livro.GravarReceita(receita, EstadoFigura::Nenhuma(), QDate(2005, 6, 1));
    }

    const std::string esperado =
        ListagemDaTabela(livro.LinhasLista(CriteriosPesquisa{}, QLatin1Char(',')));
    // Guards the reference itself: 13 recipes must give 13 lines. A row missing from the table, or
    // a line break left inside a field, would otherwise go unnoticed if both listings shared it.
    ASSERT_EQ(std::count(esperado.begin(), esperado.end(), '\n'), std::ssize(receitas));
    EXPECT_EQ(Listagem(banco), esperado);
}

// Opening the database is enough here, with no LivroReceitas. The result is fully empty: no
// heading and no lone line end.
TEST(ListagemReceitas, AnEmptyBookListsNothing) {
    const teste::PastaTeste pasta;
    BancoDados banco(pasta.CaminhoBanco());
    EXPECT_EQ(Listagem(banco), "");
}

}  // namespace
}  // namespace panelora
