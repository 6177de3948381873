#include "livro/LivroPacotes.h"

#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "livro/ContadorAlteracoes.h"
#include "livro/FigurasEmParalelo.h"
#include "livro/IndiceTexto.h"
#include "livro/Progresso.h"
#include "livro/ValoresColunas.h"

#include <QFile>

#include <algorithm>

#include <sys/stat.h>

namespace panelora {
namespace {

constexpr size_t kLoteIndice = 4096;

qint64 InserirReceita(BancoDados& banco, Transacao& transacao, FigurasEmParalelo& figuras,
                      const ReceitaNova& nova, const QDate& hoje) {
    // The qualified name reaches the function declared in panelora itself; without it this one,
    // which hides it, would be the candidate.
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
    // Indexed after the rows, a batch at a time: one statement per recipe costs far more, one
    // for them all holds the window still as long, and batches between the rows' inserts
    // grow the text index's merging with each one.
    for (size_t inicio = 0; inicio < ids.size(); inicio += kLoteIndice) {
        IndexarReceitasEntre(banco, ids[inicio],
                             ids[std::min(inicio + kLoteIndice, ids.size()) - 1]);
        if (progresso) progresso->Manter();
    }
    paralelas.Concluir();
    figuras.Confirmar(transacao, progresso);
    return ids;
}

std::optional<double> NumeroTexto(std::string_view texto) {
    bool numerico = false;
    const double numero =
        QByteArrayView(texto.data(), static_cast<qsizetype>(texto.size())).toDouble(&numerico);
    return numerico ? std::optional(numero) : std::nullopt;
}

// Whether a row of id and type is one the package takes.
class FiltroEscolha {
  public:
    explicit FiltroEscolha(const EscolhaPacote& escolha) : escolha_(escolha) {
        if (escolha.ids) {
            ids_ = *escolha.ids;
            std::sort(ids_.begin(), ids_.end());
        }
    }
    bool Aceita(std::string_view id, std::string_view tipo) const {
        if (escolha_.filtro == FiltroTipo::Enviaveis && NumeroTexto(tipo).value_or(0) >= 2)
            return false;
        const qint64 numero =
            QByteArrayView(id.data(), static_cast<qsizetype>(id.size())).toLongLong();
        return !escolha_.ids || std::binary_search(ids_.begin(), ids_.end(), numero);
    }

  private:
    const EscolhaPacote& escolha_;
    std::vector<qint64> ids_;
};

// Up to this many chosen ids the query reads those rows alone, as bound parameters (SQLite
// takes at least 999); a larger choice is picked out of one scan of the book.
constexpr size_t kIdsNaConsulta = 999;

// `colunas` of the rows the choice may take, in `ordem`: a few chosen recipes of a book of a
// million are read, not the whole book sorted by name.
std::pair<QString, Parametros> ConsultaEscolha(const QString& colunas, const EscolhaPacote& escolha,
                                               const char16_t* ordem = nullptr) {
    QString sql = QStringLiteral("Select ") + colunas + QStringLiteral(" From Receitas");
    Parametros ids;
    if (escolha.ids && escolha.ids->size() <= kIdsNaConsulta && !escolha.ids->empty()) {
        for (qint64 id : *escolha.ids) ids << id;
        QStringList marcas(ids.size(), QStringLiteral("?"));
        sql += QStringLiteral(" Where id_receitas In (") + marcas.join(u',') + u')';
    }
    if (ordem) sql += QStringLiteral(" Order By ") + QString::fromUtf16(ordem);
    return {sql, ids};
}

constexpr char16_t kPorNome[] = u"Nome, id_receitas";

// The columns a package carries, after the id and the type the choice reads.
constexpr char16_t kColunasPacote[] =
    u"id_receitas, Tipo, Nome, Classificacao, Modo, Origem, Porcoes, Preparo, Tipo_Calorias, "
    u"Calorias, Observacao, Figura";

Receita ReceitaDaLinha(LinhaUtf8 linha) {
    Receita r;
    r.id = QByteArrayView(linha[0].data(), static_cast<qsizetype>(linha[0].size())).toLongLong();
    r.tipo = NumeroTexto(linha[1]);
    r.nome = TextoUtf8(linha[2]);
    r.classificacao = TextoUtf8(linha[3]);
    r.modo = TextoUtf8(linha[4]);
    r.origem = TextoUtf8(linha[5]);
    r.porcoes = NumeroTexto(linha[6]);
    r.preparo = TextoUtf8(linha[7]);
    r.tipoCalorias = TextoUtf8(linha[8]);
    r.calorias = NumeroTexto(linha[9]);
    r.observacao = TextoUtf8(linha[10]);
    r.figura = TextoUtf8(linha[11]);
    return r;
}

}  // namespace

qint64 PercorrerPacote(LivroReceitas& livro, const EscolhaPacote& escolha,
                       const std::function<void(const Receita&)>& cadaReceita) {
    const FiltroEscolha filtro(escolha);
    BancoDados& banco = livro.Banco();
    // One connection for the scan and each recipe's lines; nothing is written.
    const Transacao conexao(banco);
    qint64 lidas = 0;
    const auto [sql, ids] = ConsultaEscolha(QString::fromUtf16(kColunasPacote), escolha, kPorNome);
    banco.Percorrer(sql, ids, [&](LinhaUtf8 linha) {
        if (!filtro.Aceita(linha[0], linha[1])) return;
        Receita receita = ReceitaDaLinha(linha);
        receita.ingredientes = LerIngredientes(banco, *receita.id);
        ++lidas;
        cadaReceita(receita);
    });
    return lidas;
}

void PercorrerNomesPacote(LivroReceitas& livro, const EscolhaPacote& escolha,
                          const std::function<void(const QString&)>& cadaNome) {
    const FiltroEscolha filtro(escolha);
    const auto [sql, ids] =
        ConsultaEscolha(QStringLiteral("id_receitas, Tipo, Nome"), escolha, kPorNome);
    livro.Banco().Percorrer(sql, ids, [&](LinhaUtf8 linha) {
        if (filtro.Aceita(linha[0], linha[1])) cadaNome(TextoUtf8(linha[2]));
    });
}

qint64 ContarPacote(LivroReceitas& livro, const EscolhaPacote& escolha,
                    const std::function<void(const QString&)>& cadaFigura) {
    const FiltroEscolha filtro(escolha);
    qint64 total = 0;
    const auto [sql, ids] = ConsultaEscolha(QStringLiteral("id_receitas, Tipo, Figura"), escolha);
    livro.Banco().Percorrer(sql, ids, [&](LinhaUtf8 linha) {
        if (!filtro.Aceita(linha[0], linha[1])) return;
        ++total;
        if (cadaFigura && !linha[2].empty()) cadaFigura(TextoUtf8(linha[2]));
    });
    return total;
}

std::vector<ReceitaOrdenada> ReceitasPorNome(LivroReceitas& livro) {
    std::vector<ReceitaOrdenada> receitas;
    // Streamed: a whole book's rows never stand in memory as values.
    livro.Banco().Percorrer(
        QStringLiteral("Select id_receitas, Tipo from Receitas Order By Nome, id_receitas"), {},
        [&receitas](LinhaUtf8 linha) {
            bool numerico = false;
            // A type that does not read as a number, an empty one included, becomes none instead
            // of 0.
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
    // The recipes come in the order of `ids`, and an id that finds no recipe is skipped without a
    // call.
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

QSet<QString>& NomesGuardadosLote::Atuais() {
    // The data version moves on each commit by another connection, never on this one's own;
    // a book replaced meanwhile (a restore) is another file, whose versions start anew.
    struct stat arquivo {};
    ::stat(QFile::encodeName(livro_.Banco().strConexao()).constData(), &arquivo);
    const Versao versao{
        ValorSemNulo(livro_.Banco().AbrirRecordset(QStringLiteral("PRAGMA data_version")).Campo(0))
            .toLongLong(),
        static_cast<quint64>(arquivo.st_dev), static_cast<quint64>(arquivo.st_ino)};
    if (versao_ != versao) {
        nomes_ = NomesGuardados(livro_);
        versao_ = versao;
    }
    return nomes_;
}

NomesVistos::NomesVistos(LivroReceitas& livro) : banco_(livro.Banco()) {
    banco_.ExecutarSQL(
        QStringLiteral("Create Temp Table If Not Exists NomesVistos (chave Text Primary Key)"));
    banco_.ExecutarSQL(QStringLiteral("Delete From temp.NomesVistos"));
    // UCASE is NomeComparavel in SQL.
    banco_.ExecutarSQL(
        QStringLiteral("Insert Or Ignore Into temp.NomesVistos Select UCASE(Nome) From Receitas"));
}

bool NomesVistos::Marcar(const QString& nome) {
    return banco_.ExecutarSQL(QStringLiteral("Insert Or Ignore Into temp.NomesVistos Values (?)"),
                              {NomeComparavel(nome)}) == 1;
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
