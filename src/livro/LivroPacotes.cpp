#include "livro/LivroPacotes.h"

#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "livro/ContadorAlteracoes.h"
#include "livro/FigurasEmParalelo.h"
#include "livro/IndiceTexto.h"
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
                                       const FonteReceitas& proxima, const QDate& hoje,
                                       Progresso* progresso) {
    std::vector<qint64> ids;
    std::optional<ReceitaNova> nova = proxima();
    // None chosen: not even the pictures' generation is touched.
    if (!nova) return ids;
    BancoDados& banco = livro.Banco();
    AlteracaoFiguras figuras(banco, PastaFotos(livro.PastaAplicacao()));
    FigurasEmParalelo paralelas(banco, figuras);
    for (; nova; nova = proxima()) {
        ids.push_back(InserirReceita(banco, transacao, paralelas, *nova, hoje));
        if (progresso) progresso->Avancar();
    }
    IndexarReceitasDesde(banco, ids.front());
    paralelas.Concluir();
    figuras.Confirmar(transacao);
    return ids;
}

}  // namespace

std::vector<ReceitaOrdenada> ReceitasPorNome(LivroReceitas& livro) {
    std::vector<ReceitaOrdenada> receitas;
    // Streamed: a whole book's rows never stand in memory as values.
    livro.Banco().Percorrer(
        QStringLiteral("Select id_receitas, Tipo from Receitas Order By Nome, id_receitas"), {},
        [&receitas](LinhaUtf8 linha) {
            bool numerico = false;
            const double tipo = QByteArrayView(linha[1]).toDouble(&numerico);
            receitas.push_back({QByteArrayView(linha[0]).toLongLong(),
                                numerico ? std::optional(tipo) : std::nullopt});
        });
    return receitas;
}

void LerReceitas(LivroReceitas& livro, const std::vector<qint64>& ids,
                 const std::function<void(const Receita&)>& cadaReceita) {
    // Its one connection serves every read; nothing is written, so it ends rolled back.
    const Transacao conexao(livro.Banco());
    for (qint64 id : ids)
        if (const std::optional<Receita> receita = livro.LerReceita(id)) cadaReceita(*receita);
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
    size_t proxima = 0;
    return InserirEscolhidas(
        livro,
        [&]() -> std::optional<ReceitaNova> {
            if (proxima == receitas.size()) return std::nullopt;
            return receitas[proxima++];
        },
        hoje, progresso);
}

std::vector<qint64> InserirEscolhidas(LivroReceitas& livro, const FonteReceitas& proxima,
                                      const QDate& hoje, Progresso* progresso) {
    livro.PrepararIndice(nullptr);
    const qint64 contadorAntes = LerContadorAlteracoes(livro.Banco().strConexao());
    std::vector<qint64> ids;
    {
        Transacao transacao(livro.Banco());
        ids = InserirNaTransacao(livro, transacao, proxima, hoje, progresso);
    }
    // A batch of imports checks the index once, not once an input.
    livro.IndiceMantido(contadorAntes);
    return ids;
}

}  // namespace panelora
