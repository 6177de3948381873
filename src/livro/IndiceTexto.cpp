#include "livro/IndiceTexto.h"

#include "livro/ErroBanco.h"
#include "livro/Progresso.h"

#include <sqlite3.h>

namespace panelora {
namespace {

// The name weighs most: a recipe named for the words beats one that mentions them.
constexpr char16_t kCriar[] =
    u"Create Virtual Table IndiceTexto Using fts5(nome, ingredientes, modo, observacao, "
    u"classificacao, origem, tokenize = 'unicode61 remove_diacritics 2')";
constexpr char16_t kPesos[] =
    u"Insert Into IndiceTexto (IndiceTexto, rank) "
    u"Values ('rank', 'bm25(10.0, 4.0, 1.0, 1.0, 2.0, 2.0)')";
// What a recipe's row holds, read back from the rows themselves so it can't disagree.
constexpr char16_t kIndexar[] =
    u"Insert Into IndiceTexto (rowid, nome, ingredientes, modo, observacao, classificacao, "
    u"origem) Select id_receitas, Nome, (Select group_concat(Ingrediente, ' ') From "
    u"Ingredientes i Where i.id_receitas = r.id_receitas), Modo, Observacao, Classificacao, "
    u"Origem From Receitas r";
constexpr qint64 kBloco = 5000;

QString Sql(const char16_t* texto) {
    return QString::fromUtf16(texto);
}

bool TabelaExiste(BancoDados& banco) {
    return banco
               .AbrirRecordset(QStringLiteral("Select 1 From sqlite_master Where name = ?"),
                               {QString::fromUtf16(kIndiceTexto)})
               .RecordCount() == 1;
}

}  // namespace

void IndexarReceita(BancoDados& banco, qint64 idReceita) {
    RemoverDoIndice(banco, idReceita);
    IndexarReceitaNova(banco, idReceita);
}

void IndexarReceitaNova(BancoDados& banco, qint64 idReceita) {
    banco.ExecutarSQL(Sql(kIndexar) + QStringLiteral(" Where id_receitas = ?"), {idReceita});
}

void IndexarReceitasEntre(BancoDados& banco, qint64 primeiroId, qint64 ultimoId) {
    banco.ExecutarSQL(Sql(kIndexar) + QStringLiteral(" Where id_receitas Between ? And ?"),
                      {primeiroId, ultimoId});
}

void RemoverDoIndice(BancoDados& banco, qint64 idReceita) {
    banco.ExecutarSQL(QStringLiteral("Delete From IndiceTexto Where rowid = ?"), {idReceita});
}

bool IndiceTextoConfere(BancoDados& banco) {
    try {
        if (!TabelaExiste(banco)) return false;
        const Recordset linhas = banco.AbrirRecordset(QStringLiteral(
            "Select (Select count(*) From Receitas), (Select total(id_receitas) From Receitas), "
            "(Select count(*) From IndiceTexto_docsize), "
            "(Select total(id) From IndiceTexto_docsize)"));
        return linhas.Campo(0) == linhas.Campo(2) && linhas.Campo(1) == linhas.Campo(3);
    } catch (const ErroBanco& erro) {
        // A shadow table gone or unreadable; a book that can't be read at all is no index's
        // fault.
        if ((erro.numero() & 0xFF) != SQLITE_ERROR && !IndiceDanificado(erro)) throw;
        return false;
    }
}

void ConstruirIndiceTexto(BancoDados& banco, Progresso* progresso) {
    banco.ExecutarSQL(QStringLiteral("Drop Table If Exists IndiceTexto"));
    banco.ExecutarSQL(Sql(kCriar));
    banco.ExecutarSQL(Sql(kPesos));
    // Merging a little after every save would cost each save more than its own entry; pieces
    // are merged sixteen at a time instead, and the built index starts as one.
    banco.ExecutarSQL(
        QStringLiteral("Insert Into IndiceTexto (IndiceTexto, rank) Values ('automerge', 0)"));
    const Recordset faixa =
        banco.AbrirRecordset(QStringLiteral("Select min(id_receitas), max(id_receitas), "
                                            "count(*) From Receitas"));
    const qint64 primeiro = faixa.Campo(0).toLongLong();
    const qint64 ultimo = faixa.Campo(1).toLongLong();
    if (faixa.Campo(2).toLongLong() == 0) return;
    // A small book is done before a panel could be read.
    if (ultimo - primeiro < kBloco) progresso = nullptr;
    if (progresso)
        progresso->Iniciar(QStringLiteral("Preparando a Pesquisa por Texto..."),
                           static_cast<int>((ultimo - primeiro) / kBloco + 1));
    for (qint64 inicio = primeiro; inicio <= ultimo; inicio += kBloco) {
        banco.ExecutarSQL(Sql(kIndexar) + QStringLiteral(" Where id_receitas Between ? And ?"),
                          {inicio, inicio + kBloco - 1});
        if (progresso) progresso->Avancar();
    }
    banco.ExecutarSQL(QStringLiteral("Insert Into IndiceTexto (IndiceTexto) Values ('optimize')"));
    if (progresso) progresso->Concluir();
}

bool IndiceDanificado(const ErroBanco& erro) {
    return (erro.numero() & 0xFF) == SQLITE_CORRUPT;
}

}  // namespace panelora
