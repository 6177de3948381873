// The search's criteria over a big book through the book's own call, beside the same search
// as stock SQL through the bare SQLite C API, with its stock like() and NOCASE: what our
// accent- and case-free rules cost. Each side opens the book, reads every row found, and
// closes it.
#include "ConsultaCrua.h"
#include "LivroGrande.h"

#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"
#include "livro/ReceitasLista.h"
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

constexpr int kReceitas = 100'000;
constexpr int kIngredientesPorReceita = 10;
constexpr double kMeta = 1.5;

void Comparar(const char* nome, panelora::LivroReceitas& livro,
              const panelora::CriteriosPesquisa& criterios, const QString& condicao,
              const QVariant& valor) {
    const QString sql =
        QString::fromUtf16(panelora::kConsultaListaReceitas) + QStringLiteral(" Where ") + condicao;
    panelora::bench::CompararLados(
        nome, [&] { return livro.LinhasLista(criterios, u',').Tamanho(); },
        [&] { return panelora::bench::ConsultaCrua(livro.Banco().strConexao(), sql, {valor}); },
        kMeta);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    const QTemporaryDir pasta;
    const QString caminho =
        panelora::bench::GravarLivroGrande(pasta, kReceitas, kIngredientesPorReceita);
    panelora::BancoDados banco(caminho);
    panelora::LivroReceitas livro(banco, pasta.path() + u'/');
    Comparar("search_name", livro, {.nome = QStringLiteral("bolo de limão")},
             QStringLiteral("Nome Like ?"), QStringLiteral("%bolo de limão%"));
    Comparar("search_ingredient", livro, {.ingrediente = QStringLiteral("Açúcar")},
             QStringLiteral(
                 "id_receitas In (Select id_receitas from Ingredientes Where Ingrediente = ?)"),
             QStringLiteral("Açúcar"));
    return 0;
}
