#pragma once

#include "livro/BancoDados.h"
#include "livro/ListasLivro.h"
#include "livro/Receita.h"
#include "livro/TabelaReceitas.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace panelora {

class Progresso;

// Which recipes the list shows: conditions over `Receitas` (a search's, every value bound)
// and the calorie limit the list applies to per-serving recipes (0 for none). Without
// conditions, the whole book.
struct ConsultaLista {
    QString condicoes;
    Parametros parametros;
    int limiteCalorias = 0;
};

// The recipe book: whole recipes read, written and deleted, each write one transaction
// with its picture files; the distinct lists; the list's rows. The only code that holds SQL
// on `Receitas` and `Ingredientes`, but for the search's conditions.
class LivroReceitas {
  public:
    LivroReceitas(BancoDados& banco, QString pastaAplicacao);
    LivroReceitas(const LivroReceitas&) = delete;
    LivroReceitas& operator=(const LivroReceitas&) = delete;

    BancoDados& Banco() { return banco_; }
    const QString& PastaAplicacao() const { return pastaAplicacao_; }

    // The stored recipe with its lines; absent when no recipe has that id.
    std::optional<Receita> LerReceita(qint64 id);
    // Several at once over one connection, in the order given; absent where none has the id.
    std::vector<std::optional<Receita>> LerReceitas(std::span<const qint64> ids);

    // Inserts the recipe (no id) or rewrites the stored one, its lines in order, and
    // returns its id. A rewrite keeps the date, origin and type; an insert stores them,
    // `hoje` for a recipe without a date and 0 for one without a type. Texts are trimmed, empty
    // ones stored as NULL, absent numbers as 0. The rows land in one transaction with the picture
    // files (AlteracaoFiguras); a chosen picture that cannot be copied keeps the stored one if its
    // file is there, else none.
    qint64 GravarReceita(const Receita& receita, const EstadoFigura& figura, const QDate& hoje);

    // Deletes the recipes with their lines and picture files in one transaction, one step
    // of `progresso` per recipe.
    void ExcluirReceitas(const std::vector<qint64>& ids, Progresso* progresso = nullptr);

    // Read once, then kept up to date by this book's writes; read again when anything else
    // changed the file.
    const ListasLivro& Listas();

    // The list's rows for the consulta; per-serving recipes above its calorie limit left out.
    TabelaReceitas LinhasLista(const ConsultaLista& consulta, QChar separadorDecimal);
    // Whether the consulta finds any recipe; reads no further than the first.
    bool ExisteReceita(const ConsultaLista& consulta);

    // The recipe's `Figura`, empty when it has none.
    QString PegarNomeArquivo(qint64 id);
    // The stored picture's path; empty for a name that would reach outside Fotos.
    QString CaminhoFigura(const QString& nomeFigura) const;
    // The picture a recipe shows while its picture state is `estado`: a file chosen and not
    // saved yet, or the stored one of recipe `id`; empty for none.
    QString CaminhoFiguraMostrada(std::optional<qint64> id, const EstadoFigura& estado);

    // At start-up: what a crash left of the picture changes is finished or undone.
    void ConcluirFigurasPendentes();

  private:
    struct ValoresListas;
    ValoresListas LerValoresListas(qint64 id);
    void AtualizarListas(const std::vector<ValoresListas>& antes,
                         const std::vector<ValoresListas>& depois, qint64 contadorAntes);

    BancoDados& banco_;
    QString pastaAplicacao_;
    // The counts, valid while the book's file change counter stays at `contadorListas_`.
    std::optional<ContagemListas> contagem_;
    qint64 contadorListas_ = -1;
    std::optional<ListasLivro> listas_;
};

}  // namespace panelora
