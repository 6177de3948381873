#pragma once

#include "livro/BancoDados.h"
#include "livro/CriteriosPesquisa.h"
#include "livro/ListasLivro.h"
#include "livro/Receita.h"
#include "livro/TabelaReceitas.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace panelora {

class Progresso;

// The recipe book: whole recipes read, written and deleted, each write one transaction
// with its picture files and the text index; the distinct lists; the list's rows and the
// search. The only code that holds SQL on `Receitas` and `Ingredientes`.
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
    // file is there, else none. `naTransacao`, given the id, writes what must land with them.
    qint64 GravarReceita(const Receita& receita, const EstadoFigura& figura, const QDate& hoje,
                         const std::function<void(qint64 id)>& naTransacao = {});

    // Deletes the recipes with their lines and picture files in one transaction, one step
    // of `progresso` per recipe; `naTransacao` writes what must land with them.
    void ExcluirReceitas(const std::vector<qint64>& ids, Progresso* progresso = nullptr,
                         const std::function<void()>& naTransacao = {});

    // Read once, then kept up to date by this book's writes; read again when anything else
    // changed the file.
    const ListasLivro& Listas();

    // The list's rows the criteria find, by relevance with a text criterion; per-serving
    // recipes above the calorie limit left out.
    TabelaReceitas LinhasLista(const CriteriosPesquisa& criterios, QChar separadorDecimal);
    // Whether the criteria find any recipe. The rows read to tell are kept for the LinhasLista
    // that shows them (the same criteria and separator, the book unchanged), so a search's
    // rows are read once: telling needs a whole pass of a search by ingredient anyway.
    bool ExisteReceita(const CriteriosPesquisa& criterios, QChar separadorDecimal);
    // For a text criterion that finds nothing: the nearest text that finds something, or empty.
    QString SugestaoTexto(const QString& texto);

    // On opening: the text index made when the book lacks it (an older book, a restored
    // backup, a book another program changed) or it is damaged, shown on `progresso`.
    void PrepararIndice(Progresso* progresso);
    // After a write that kept the index exact, begun at the file change counter
    // `contadorAntes`: the index stays known to agree unless another writer slipped in.
    void IndiceMantido(qint64 contadorAntes);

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
    // Runs `acao` over an index known exact; once more after remaking an index it found damaged.
    template <typename Acao>
    auto ComIndice(Acao&& acao);
    void RefazerIndice(Progresso* progresso);
    // Whether the criteria's query finds a recipe, reading no further than the first.
    bool ConsultaEncontraReceita(const CriteriosPesquisa& criterios);
    ValoresListas LerValoresListas(qint64 id);
    void AtualizarListas(const std::vector<ValoresListas>& antes,
                         const std::vector<ValoresListas>& depois, qint64 contadorAntes);

    BancoDados& banco_;
    QString pastaAplicacao_;
    // The counts, valid while the book's file change counter stays at `contadorListas_`.
    std::optional<ContagemListas> contagem_;
    qint64 contadorListas_ = -1;
    std::optional<ListasLivro> listas_;

    // The rows ExisteReceita read, until LinhasLista takes them.
    struct LinhasGuardadas {
        CriteriosPesquisa criterios;
        QChar separadorDecimal;
        qint64 contador;
        TabelaReceitas linhas;
    };
    std::optional<LinhasGuardadas> linhasGuardadas_;
    // The file change counter at which the index was last known to agree with the rows.
    qint64 contadorIndice_ = -1;
};

}  // namespace panelora
