#pragma once

#include "livro/LivroReceitas.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace panelora {

class Progresso;

// A stored recipe's id and type, as a package takes them.
struct ReceitaOrdenada {
    qint64 id;
    std::optional<double> tipo;
};

// Every stored recipe in the order a package lists them: by name.
std::vector<ReceitaOrdenada> ReceitasPorNome(LivroReceitas& livro);

enum class FiltroTipo { Enviaveis, Todos };

// The recipes a package takes: those of `ids` (every stored one when none is given) that are
// still stored and, with Enviaveis, whose type is below 2, an empty one counting as 0.
struct EscolhaPacote {
    std::optional<std::vector<qint64>> ids;
    FiltroTipo filtro = FiltroTipo::Todos;
};

// The chosen recipes by name, each handed over whole as one ordered scan reads it, so a book
// of any size is read in the memory of one recipe. Their number.
qint64 PercorrerPacote(LivroReceitas& livro, const EscolhaPacote& escolha,
                       const std::function<void(const Receita&)>& cadaReceita);
// Their names alone, in the same order.
void PercorrerNomesPacote(LivroReceitas& livro, const EscolhaPacote& escolha,
                          const std::function<void(const QString&)>& cadaNome);
// Their number; `cadaFigura`, when given, gets the picture name of each that has one.
qint64 ContarPacote(LivroReceitas& livro, const EscolhaPacote& escolha,
                    const std::function<void(const QString&)>& cadaFigura = {});

// The recipes with these ids, read on one connection and handed over one at a time, so a
// book of any size is read in the memory of one recipe.
void LerReceitas(LivroReceitas& livro, const std::vector<qint64>& ids,
                 const std::function<void(const Receita&)>& cadaReceita);

// A name as the book's UCASE compares it.
QString NomeComparavel(const QString& nome);
// The stored names, as NomeComparavel gives them.
QSet<QString> NomesGuardados(LivroReceitas& livro);

// The stored names for a run of imports on one connection (a ConexaoLote): read under the
// first one's write lock, then again only when another connection has committed since, so a
// hundred pages into a book of a million recipes read its names once. The caller adds the
// names it stores.
class NomesGuardadosLote {
  public:
    explicit NomesGuardadosLote(LivroReceitas& livro) : livro_(livro) {}
    // Inside a write transaction: the names as they stand now.
    QSet<QString>& Atuais();

  private:
    // The connection's data version they were read at, and the file's device and inode.
    using Versao = std::tuple<qint64, quint64, quint64>;

    LivroReceitas& livro_;
    QSet<QString> nomes_;
    std::optional<Versao> versao_;
};

// The stored names and those an import takes, as NomeComparavel gives them, in a temporary
// table of the transaction's connection rather than in memory, so a package of any size is
// checked for duplicates in the memory of a few pages. Made inside that transaction.
class NomesVistos {
  public:
    explicit NomesVistos(LivroReceitas& livro);
    // Takes `nome` in; false when it was there already.
    bool Marcar(const QString& nome);

  private:
    BancoDados& banco_;
};

// A recipe arriving from elsewhere, with its picture's bytes (empty for none). They are
// asked for on another thread once the recipe's row is in, so a large import holds only a
// few pictures at a time.
struct ReceitaNova {
    Receita receita;
    std::function<QByteArray()> figura;
};

// Inserts the recipes, their lines and pictures in one transaction, so a failure or a crash
// part-way leaves the book as it was; one step of `progresso` per recipe. Values are stored
// as they come (an empty type as NULL, absent servings and calories as 0); the picture takes
// the name of the recipe's new id. Returns the new ids.
std::vector<qint64> InserirReceitas(LivroReceitas& livro, const std::vector<ReceitaNova>& receitas,
                                    const QDate& hoje, Progresso* progresso = nullptr);

// The next recipe to insert, or none when there are no more.
using FonteReceitas = std::function<std::optional<ReceitaNova>()>;

// The same for the recipes `proxima` gives one at a time, first called once the book's write
// lock is held: what it reads of the book (the stored names) no other writer changes before
// the commit, and a package of any size is inserted in the memory of a few recipes. None
// chosen writes nothing at all.
std::vector<qint64> InserirEscolhidas(LivroReceitas& livro, const FonteReceitas& proxima,
                                      const QDate& hoje, Progresso* progresso = nullptr);

}  // namespace panelora
