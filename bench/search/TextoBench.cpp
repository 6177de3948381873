// The text index over a big book: building it, a two-word search through the book's call
// beside the same FTS5 query through the bare SQLite C API, and what the index adds to
// rewriting a recipe (the same statements in one transaction, with and without its entry).
#include "ConsultaCrua.h"
#include "LivroGrande.h"

#include "livro/ConsultaCriterios.h"
#include "livro/IndiceTexto.h"
#include "livro/LivroReceitas.h"
#include "livro/ReceitasLista.h"
#include "livro/ValoresColunas.h"
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kReceitas = 100'000;
constexpr int kIngredientesPorReceita = 10;

// Opens its own connection and closes it on return. The transaction is declared after the
// connection, so it is destroyed first.
void ConstruirIndice(const QString& caminho) {
    panelora::BancoDados banco(caminho);
    panelora::Transacao transacao(banco);
    panelora::ConstruirIndiceTexto(banco, nullptr);
    transacao.Confirmar();
}

// Writes the recipe's own values back, so each round repeats the same work and both sides can
// share one recipe. Its id must be set, since it is dereferenced unchecked. The return value is a
// constant 1 because CompararLados wants equal counts from both sides.
size_t Reescrever(panelora::BancoDados& banco, const panelora::Receita& receita, bool indexar) {
    const qint64 id = *receita.id;
    panelora::Transacao transacao(banco);
    banco.ExecutarSQL(
        QStringLiteral("Update Receitas set Nome = ?, Modo = ? Where id_receitas = ?"),
        {receita.nome, receita.modo, id});
    banco.ExecutarSQL(QStringLiteral("Delete from Ingredientes Where id_receitas = ?"), {id});
    panelora::InserirIngredientes(banco, id, receita.ingredientes);
    // Inside the transaction, so the entry's cost and its share of the commit are both timed.
    if (indexar) panelora::IndexarReceita(banco, id);
    transacao.Confirmar();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    const QTemporaryDir pasta;
    const QString caminho =
        panelora::bench::GravarLivroGrande(pasta, kReceitas, kIngredientesPorReceita);

    // Leaves the writing of the book out of the index's peak.
    panelora::bench::ZerarPicoMemoria();
    // A single run, because the book is new and the build is meant to start without an index.
    const double segundos = panelora::bench::MelhorTempo([&] { ConstruirIndice(caminho); }, 1);
    std::printf("seconds index_build %.1f goal 10\n", segundos);
    panelora::bench::ImprimirPicoMb("index_build", panelora::bench::PicoMemoriaMb(), 200);

    panelora::BancoDados banco(caminho);
    panelora::LivroReceitas livro(banco, pasta.path() + u'/');
    const panelora::CriteriosPesquisa criterios{.texto = QStringLiteral("bolo limao")};
    const panelora::ConsultaCriterios consulta = panelora::MontarConsulta(criterios);
    // Built from the same criteria parts as the parameters bound below, so the placeholders and
    // values match.
    const QString sql =
        QString::fromUtf16(panelora::kConsultaListaReceitas) + consulta.juncao + consulta.ordem;
    panelora::bench::CompararLados(
        "search_text", [&] { return livro.LinhasLista(criterios, u',').Tamanho(); },
        [&] { return panelora::bench::ConsultaCrua(caminho, sql, consulta.parametros); }, 1.2);

    // Ids run from 1 to kReceitas, so 50,000 exists.
    const panelora::Receita receita = *livro.LerReceita(kReceitas / 2);
    // Thirty rounds instead of the default fifteen.
    panelora::bench::CompararLados(
        "save_indexed", [&] { return Reescrever(banco, receita, true); },
        [&] { return Reescrever(banco, receita, false); }, 1.3, 30);
    return 0;
}
