#include "livro/LivroPacotes.h"

#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "livro/FigurasEmParalelo.h"
#include "livro/Progresso.h"
#include "livro/ValoresColunas.h"

namespace panelora {
namespace {

qint64 InserirReceita(BancoDados& banco, Transacao& transacao, FigurasEmParalelo& figuras,
                      const ReceitaNova& nova, const QDate& hoje) {
    const qint64 id = panelora::InserirReceita(banco, transacao, nova.receita, hoje);
    if (nova.figura) figuras.Gravar(id, nova.figura);
    return id;
}

std::vector<qint64> InserirNaTransacao(LivroReceitas& livro, Transacao& transacao,
                                       const std::vector<ReceitaNova>& receitas, const QDate& hoje,
                                       Progresso* progresso) {
    std::vector<qint64> ids;
    if (receitas.empty()) return ids;
    ids.reserve(receitas.size());
    BancoDados& banco = livro.Banco();
    AlteracaoFiguras figuras(banco, PastaFotos(livro.PastaAplicacao()));
    FigurasEmParalelo paralelas(banco, figuras);
    for (const ReceitaNova& nova : receitas) {
        ids.push_back(InserirReceita(banco, transacao, paralelas, nova, hoje));
        if (progresso) progresso->Avancar();
    }
    paralelas.Concluir();
    figuras.Confirmar(transacao);
    return ids;
}

}  // namespace

std::vector<ReceitaOrdenada> ReceitasPorNome(LivroReceitas& livro) {
    std::vector<ReceitaOrdenada> receitas;
    for (Recordset rs = livro.Banco().AbrirRecordset(
             QStringLiteral("Select id_receitas, Tipo from Receitas Order By Nome, id_receitas"));
         !rs.Eof(); rs.MoveNext())
        receitas.push_back({rs.Campo(0).toLongLong(), NumeroLido(rs.Campo(1))});
    return receitas;
}

std::vector<Receita> LerReceitas(LivroReceitas& livro, const std::vector<qint64>& ids) {
    std::vector<Receita> receitas;
    receitas.reserve(ids.size());
    // Its one connection serves every read; nothing is written, so it ends rolled back.
    const Transacao conexao(livro.Banco());
    for (qint64 id : ids)
        if (std::optional<Receita> receita = livro.LerReceita(id))
            receitas.push_back(std::move(*receita));
    return receitas;
}

QString NomeComparavel(const QString& nome) {
    return nome.toUpper();
}

QSet<QString> NomesGuardados(LivroReceitas& livro) {
    QSet<QString> nomes;
    for (Recordset rs = livro.Banco().AbrirRecordset(QStringLiteral("Select Nome from Receitas"));
         !rs.Eof(); rs.MoveNext())
        nomes.insert(NomeComparavel(ValorSemNulo(rs.Campo(0)).toString()));
    return nomes;
}

std::vector<qint64> InserirReceitas(LivroReceitas& livro, const std::vector<ReceitaNova>& receitas,
                                    const QDate& hoje, Progresso* progresso) {
    livro.PrepararIndice(nullptr);
    Transacao transacao(livro.Banco());
    return InserirNaTransacao(livro, transacao, receitas, hoje, progresso);
}

std::vector<qint64> InserirEscolhidas(LivroReceitas& livro,
                                      const std::function<std::vector<ReceitaNova>()>& escolher,
                                      const QDate& hoje, Progresso* progresso) {
    livro.PrepararIndice(nullptr);
    Transacao transacao(livro.Banco());
    return InserirNaTransacao(livro, transacao, escolher(), hoje, progresso);
}

}  // namespace panelora
