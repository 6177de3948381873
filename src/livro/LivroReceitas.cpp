/*
 * Reads, writes, deletes and searches the recipes of a book while keeping three pieces of
 * knowledge in memory: whether the text index agrees with the rows, the counts behind the distinct
 * lists, and the rows a search has just read. Each is stamped with the file change counter it was
 * taken at and is used only while the counter still fits. Writes run inside ComIndice, which makes
 * sure of the index first and may run the whole write a second time. AtualizarListas then moves
 * the counts on by the difference between the values before and after the write, or drops them
 * when another writer committed too.
 */
#include "livro/LivroReceitas.h"

#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "livro/ConsultaCriterios.h"
#include "livro/ContadorAlteracoes.h"
#include "livro/ErroBanco.h"
#include "livro/IndiceTexto.h"
#include "livro/Progresso.h"
#include "livro/ReceitasLista.h"
#include "livro/SugestaoTexto.h"
#include "livro/ValoresColunas.h"

namespace panelora {

// What one recipe adds to the distinct lists, taken before and after a write. The string lists
// hold one entry per ingredient line, repeats included, because the counts go by line.
struct LivroReceitas::ValoresListas {
    QString classificacao;
    QString origem;
    QStringList ingredientes;
    QStringList unidades;
    QString figura;  // read with them, for a delete
};

namespace {

// Absent numbers are stored as 0.
QVariant Numero(std::optional<double> numero) {
    return NumeroOuNulo(numero.value_or(0));
}

QString Texto(const Recordset& rs, const char16_t* coluna) {
    return ValorSemNulo(rs.Campo(QString::fromUtf16(coluna))).toString();
}

// Stores the picture state; its files change with the commit.
void GravarFigura(LivroReceitas& livro, AlteracaoFiguras& figuras, qint64 id,
                  const EstadoFigura& estado) {
    // An untouched picture changes neither the files nor the row.
    if (estado.Tipo() == EstadoFigura::TipoFigura::Guardada) return;
    const QString guardada = livro.PegarNomeArquivo(id);
    const QString nome =
        estado.Tipo() == EstadoFigura::TipoFigura::Nenhuma ? QString() : NomeArquivoFigura(id);
    if (!nome.isEmpty() && !figuras.Substituir(nome, estado.Caminho())) {
        // The copy failed: keep the stored picture, unless it has no file to keep.
        if (!guardada.isEmpty() && !figuras.Existe(guardada)) DefinirFigura(livro.Banco(), id, {});
        return;
    }
    // The name comes from the id alone, so a new picture usually replaces a file of the same name
    // and the row is already right. Going on would remove the very file just put in place. With no
    // picture before or after, both names are empty and it ends here too.
    if (guardada == nome) return;
    if (!guardada.isEmpty()) figuras.Remover(guardada);
    DefinirFigura(livro.Banco(), id, nome.isEmpty() ? QVariant() : QVariant(nome));
}

// The distinct values of the query's two columns with their times, counted by the engine in
// one scan of the table.
void ContarColunas(BancoDados& banco, const char16_t* sql, ValoresDistintos& primeira,
                   ValoresDistintos& segunda) {
    // The aggregates without a Group By give a single row, each field carrying the counts of a
    // whole column.
    banco.Percorrer(QString::fromUtf16(sql), {}, [&](LinhaUtf8 linha) {
        ContagemUtf8::TransferirBytes(linha[0], primeira);
        ContagemUtf8::TransferirBytes(linha[1], segunda);
    });
}

// The join has to stand before Where, and without conditions no Where is written, so the query
// takes every row.
QString Onde(const ConsultaCriterios& consulta) {
    return consulta.juncao + (consulta.condicoes.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" Where ") + consulta.condicoes);
}

}  // namespace

// The database is held by reference and must outlive the book.
LivroReceitas::LivroReceitas(BancoDados& banco, QString pastaAplicacao)
    : banco_(banco), pastaAplicacao_(std::move(pastaAplicacao)) {}

void LivroReceitas::PrepararIndice(Progresso* progresso) {
    const qint64 contador = LerContadorAlteracoes(banco_.strConexao());
    // Any commit moves the counter, even one that leaves the recipes alone, so a new number only
    // calls for the check below, not for a rebuild.
    if (contador == contadorIndice_) return;
    if (IndiceTextoConfere(banco_)) {
        // The number read before the check is the one kept: a commit during the check leaves it
        // behind, and the next call checks again.
        contadorIndice_ = contador;
        return;
    }
    RefazerIndice(progresso);
}

void LivroReceitas::IndiceMantido(qint64 contadorAntes) {
    const qint64 contador = LerContadorAlteracoes(banco_.strConexao());
    // Begun at 41, a lone commit of ours gives 42 and the stamp moves from 41 to 42. At 43
    // somebody else has committed as well, so the stamp stays at 41 and the next PrepararIndice
    // checks the index. A stamp that was already behind at the start is not brought forward
    // either.
    if (contador == contadorAntes + 1 && contadorIndice_ == contadorAntes)
        contadorIndice_ = contador;
}

void LivroReceitas::RefazerIndice(Progresso* progresso) {
    {
        Transacao transacao(banco_);
        ConstruirIndiceTexto(banco_, progresso);
        transacao.Confirmar();
    }
    // Read once the transaction is over, since its own commit moves the counter.
    contadorIndice_ = LerContadorAlteracoes(banco_.strConexao());
}

// The action may run twice, so it has to reset what it captures and leave nothing stored when it
// throws. The writes below do so by clearing their vectors at the start and by opening their
// transaction inside the action.
template <typename Acao>
auto LivroReceitas::ComIndice(Acao&& acao) {
    PrepararIndice(nullptr);
    try {
        return acao();
    } catch (const ErroBanco& erro) {
        // Only a damaged index earns a second try; other errors reach the caller unchanged, as
        // does an error of the second run.
        if (!IndiceDanificado(erro)) throw;
    }
    RefazerIndice(nullptr);
    return acao();
}

std::optional<Receita> LivroReceitas::LerReceita(qint64 id) {
    const Recordset rs =
        banco_.AbrirRecordset(QStringLiteral("Select * from Receitas Where id_receitas = ?"), {id});
    if (rs.Eof()) return std::nullopt;
    Receita receita;
    receita.id = id;
    receita.nome = Texto(rs, u"Nome");
    receita.data = rs.Campo(QStringLiteral("Data")).toDate();
    receita.classificacao = Texto(rs, u"Classificacao");
    receita.modo = Texto(rs, u"Modo");
    receita.tipo = NumeroLido(rs.Campo(QStringLiteral("Tipo")));
    receita.origem = Texto(rs, u"Origem");
    receita.porcoes = NumeroLido(rs.Campo(QStringLiteral("Porcoes")));
    receita.preparo = Texto(rs, u"Preparo");
    receita.tipoCalorias = Texto(rs, u"Tipo_Calorias");
    receita.calorias = NumeroLido(rs.Campo(QStringLiteral("Calorias")));
    receita.observacao = Texto(rs, u"Observacao");
    receita.figura = Texto(rs, u"Figura");
    receita.ingredientes = LerIngredientes(banco_, id);
    return receita;
}

std::vector<std::optional<Receita>> LivroReceitas::LerReceitas(std::span<const qint64> ids) {
    // Nothing is written: the scope ends rolled back, having only shared its connection and
    // compiled statements.
    Transacao leitura(banco_);
    std::vector<std::optional<Receita>> receitas;
    receitas.reserve(ids.size());
    // Missing recipes keep their place, so result i belongs to ids[i]: for 7, 99, 7 with no recipe
    // 99 this gives the recipe, an empty entry and the recipe again.
    for (qint64 id : ids) receitas.push_back(LerReceita(id));
    return receitas;
}

// Has to run before the write touches the rows, as the old values cannot be read back afterwards.
LivroReceitas::ValoresListas LivroReceitas::LerValoresListas(qint64 id) {
    ValoresListas valores;
    const Recordset rs = banco_.AbrirRecordset(
        QStringLiteral("Select Classificacao, Origem, Figura from Receitas Where id_receitas = ?"),
        {id});
    valores.classificacao = ValorSemNulo(rs.Campo(0)).toString();
    valores.origem = ValorSemNulo(rs.Campo(1)).toString();
    valores.figura = ValorSemNulo(rs.Campo(2)).toString();
    for (Recordset linhas = banco_.AbrirRecordset(
             QStringLiteral("Select Ingrediente, Unidade from Ingredientes Where id_receitas = ?"),
             {id});
         !linhas.Eof(); linhas.MoveNext()) {
        valores.ingredientes << ValorSemNulo(linhas.Campo(0)).toString();
        valores.unidades << ValorSemNulo(linhas.Campo(1)).toString();
    }
    return valores;
}

qint64 LivroReceitas::GravarReceita(const Receita& receita, const EstadoFigura& figura,
                                    const QDate& hoje,
                                    const std::function<void(qint64 id)>& naTransacao) {
    // The same value goes into the row and into the counts, so both see the same text.
    const QVariant classificacao = TextoOuNulo(receita.classificacao);
    std::vector<ValoresListas> antes;
    ValoresListas depois;
    qint64 contadorAntes = -1;
    qint64 id = 0;
    ComIndice([&] {
        // Read inside the action, because ComIndice may just have rebuilt the index, and that
        // commit moves the counter. A number taken earlier would make our own write look like two
        // writers.
        contadorAntes = LerContadorAlteracoes(banco_.strConexao());
        antes.clear();
        depois = {};
        depois.classificacao = classificacao.toString();
        Transacao transacao(banco_);
        AlteracaoFiguras figuras(banco_, PastaFotos(pastaAplicacao_));
        if (!receita.id) {
            // The editor's new recipe has type 0, not none.
            Receita nova = receita;
            nova.tipo = receita.tipo.value_or(0);
            id = InserirReceita(banco_, transacao, nova, hoje);
            IndexarReceitaNova(banco_, id);
            depois.origem = receita.origem.trimmed();
        } else {
            id = *receita.id;
            antes.push_back(LerValoresListas(id));
            // The update leaves Origem alone, so the stored origin is counted and receita.origem
            // is ignored. Taking the latter would move the counts away from the rows.
            depois.origem = antes.front().origem;
            banco_.ExecutarSQL(
                QStringLiteral("Update Receitas set Nome = ?, Classificacao = ?, Modo = ?, "
                               "Porcoes = ?, Preparo = ?, Calorias = ?, Observacao = ?, "
                               "Tipo_Calorias = ? Where id_receitas = ?"),
                {receita.nome.trimmed(), classificacao, receita.modo.trimmed(),
                 Numero(receita.porcoes), TextoOuNulo(receita.preparo), Numero(receita.calorias),
                 TextoOuNulo(receita.observacao), TextoOuNulo(receita.tipoCalorias), id});
            // The lines are replaced as a whole, so added, dropped and reordered ones need no
            // matching.
            banco_.ExecutarSQL(QStringLiteral("Delete from Ingredientes Where id_receitas = ?"),
                               {id});
            InserirIngredientes(banco_, id, receita.ingredientes);
            // It is given only the id, so the new row and lines must be in place by now.
            IndexarReceita(banco_, id);
        }
        // The picture's name is made from the id, which a new recipe has only after its insert.
        GravarFigura(*this, figuras, id, figura);
        for (const LinhaIngrediente& linha : receita.ingredientes) {
            // Counted as trimmed text, because a later write takes out of the counts what
            // LerValoresListas reads from the rows.
            depois.ingredientes << linha.nome.trimmed();
            depois.unidades << TextoOuNulo(linha.unidade).toString();
        }
        // Runs before the commit, so an exception thrown here undoes the recipe too. It can be
        // called again if the action is repeated.
        if (naTransacao) naTransacao(id);
        figuras.Confirmar(transacao);
    });
    // For a new recipe `antes` is empty and the counts only grow.
    AtualizarListas(antes, {depois}, contadorAntes);
    return id;
}

void LivroReceitas::ExcluirReceitas(const std::vector<qint64>& ids, Progresso* progresso,
                                    const std::function<void()>& naTransacao) {
    qint64 contadorAntes = -1;
    std::vector<ValoresListas> antes;
    ComIndice([&] {
        contadorAntes = LerContadorAlteracoes(banco_.strConexao());
        antes.clear();
        Transacao transacao(banco_);
        AlteracaoFiguras figuras(banco_, PastaFotos(pastaAplicacao_));
        for (qint64 id : ids) {
            if (progresso) progresso->Avancar();
            // The values and the picture's name are taken while the row still exists.
            antes.push_back(LerValoresListas(id));
            figuras.Remover(antes.back().figura);
            banco_.ExecutarSQL(QStringLiteral("Delete from Ingredientes Where id_receitas = ?"),
                               {id});
            banco_.ExecutarSQL(QStringLiteral("Delete from Receitas Where id_receitas = ?"), {id});
            RemoverDoIndice(banco_, id);
        }
        if (naTransacao) naTransacao();
        figuras.Confirmar(transacao);
    });
    // With nothing to add, the counts only shrink.
    AtualizarListas(antes, {}, contadorAntes);
}

void LivroReceitas::AtualizarListas(const std::vector<ValoresListas>& antes,
                                    const std::vector<ValoresListas>& depois,
                                    qint64 contadorAntes) {
    const qint64 contador = LerContadorAlteracoes(banco_.strConexao());
    const bool soNossa = contador == contadorAntes + 1;
    // Our own commit kept the index exact; another writer's would make it be checked again.
    if (soNossa && contadorIndice_ == contadorAntes) contadorIndice_ = contador;
    // Another writer slipped in: its changes are unknown, so the lists are read again.
    if (!contagem_ || contadorListas_ != contadorAntes || !soNossa) {
        // The counts are only dropped here; the next Listas pays for the new scan, if one is ever
        // asked for.
        contagem_.reset();
        listas_.reset();
        return;
    }
    const auto aplicar = [this](const ValoresListas& valores, auto operacao) {
        (contagem_->classificacoes.*operacao)(valores.classificacao);
        (contagem_->origens.*operacao)(valores.origem);
        for (const QString& nome : valores.ingredientes) (contagem_->ingredientes.*operacao)(nome);
        for (const QString& unidade : valores.unidades) (contagem_->unidades.*operacao)(unidade);
    };
    // A value the write kept goes down by one and up again: a classification used by 3 recipes
    // passes through 2 and ends at 3.
    for (const ValoresListas& valores : antes) aplicar(valores, &ValoresDistintos::Remover);
    for (const ValoresListas& valores : depois) aplicar(valores, &ValoresDistintos::Adicionar);
    contadorListas_ = contador;
    listas_.reset();
}

const ListasLivro& LivroReceitas::Listas() {
    // Read before the two scans, so a commit that lands during them leaves the stamp behind and
    // the next call counts again.
    const qint64 contador = LerContadorAlteracoes(banco_.strConexao());
    if (!contagem_ || contador != contadorListas_) {
        ContagemListas contagem;
        ContarColunas(banco_,
                      u"Select contar_valores(Classificacao), contar_valores(Origem) from Receitas",
                      contagem.classificacoes, contagem.origens);
        ContarColunas(
            banco_,
            u"Select contar_valores(Ingrediente), contar_valores(Unidade) from Ingredientes",
            contagem.ingredientes, contagem.unidades);
        contagem_ = std::move(contagem);
        contadorListas_ = contador;
        listas_.reset();
    }
    if (!listas_) listas_ = contagem_->Listas();
    // The reference holds only until a write or a later call resets the lists, so callers should
    // not keep it.
    return *listas_;
}

TabelaReceitas LivroReceitas::LinhasLista(const CriteriosPesquisa& criterios,
                                          QChar separadorDecimal) {
    // The kept rows are taken out whether or not they fit, so they serve one call at most and do
    // not linger in memory.
    std::optional<LinhasGuardadas> guardadas = std::exchange(linhasGuardadas_, std::nullopt);
    if (guardadas && guardadas->criterios == criterios &&
        guardadas->separadorDecimal == separadorDecimal && guardadas->contador >= 0 &&
        guardadas->contador == LerContadorAlteracoes(banco_.strConexao()))
        return std::move(guardadas->linhas);
    const ConsultaCriterios consulta = MontarConsulta(criterios);
    const QString sql =
        QString::fromUtf16(kConsultaListaReceitas) + Onde(consulta) + consulta.ordem;
    const auto ler = [&] {
        return LerReceitasLista(banco_, sql, consulta.parametros, consulta.limiteCalorias,
                                separadorDecimal);
    };
    // Without a join the query does not need the text index, and the check for it is spared.
    if (consulta.juncao.isEmpty()) return ler();
    TabelaReceitas tabela = ComIndice(ler);
    tabela.MarcarPorRelevancia();
    return tabela;
}

bool LivroReceitas::ExisteReceita(const CriteriosPesquisa& criterios, QChar separadorDecimal) {
    // Read before the rows: a commit in between moves it on, and the rows are read again.
    const qint64 contador = LerContadorAlteracoes(banco_.strConexao());
    TabelaReceitas linhas = LinhasLista(criterios, separadorDecimal);
    // The list leaves out per-serving recipes above the calorie limit; found, they still count.
    const bool encontrou =
        linhas.Tamanho() > 0 || (criterios.calorias && ConsultaEncontraReceita(criterios));
    // Rows are kept even when the calorie limit left none. With one match above the limit the list
    // is empty, the second query still finds the recipe, and the LinhasLista that follows shows
    // the empty list without reading again.
    if (encontrou)
        linhasGuardadas_ =
            LinhasGuardadas{criterios, separadorDecimal, contador, std::move(linhas)};
    return encontrou;
}

bool LivroReceitas::ConsultaEncontraReceita(const CriteriosPesquisa& criterios) {
    const ConsultaCriterios consulta = MontarConsulta(criterios);
    const QString sql =
        QStringLiteral("Select 1 from Receitas") + Onde(consulta) + QStringLiteral(" Limit 1");
    const auto existe = [&] { return !banco_.AbrirRecordset(sql, consulta.parametros).Eof(); };
    if (consulta.juncao.isEmpty()) return existe();
    return ComIndice(existe);
}

QString LivroReceitas::SugestaoTexto(const QString& texto) {
    return ComIndice([&] { return SugerirTexto(banco_, texto); });
}

QString LivroReceitas::PegarNomeArquivo(qint64 id) {
    const Recordset rs = banco_.AbrirRecordset(
        QStringLiteral("Select Figura from Receitas Where id_receitas = ?"), {id});
    return ValorSemNulo(rs.Campo(0)).toString();
}

QString LivroReceitas::CaminhoFigura(const QString& nomeFigura) const {
    return CaminhoNaPasta(PastaFotos(pastaAplicacao_), nomeFigura);
}

QString LivroReceitas::CaminhoFiguraMostrada(std::optional<qint64> id, const EstadoFigura& estado) {
    switch (estado.Tipo()) {
        case EstadoFigura::TipoFigura::Nenhuma:
            return {};
        case EstadoFigura::TipoFigura::Arquivo:
            return estado.Caminho();
        case EstadoFigura::TipoFigura::Guardada:
            break;
    }
    // A recipe not yet stored has no id, and so no stored picture to look up.
    return id ? CaminhoFigura(PegarNomeArquivo(*id)) : QString();
}

void LivroReceitas::ConcluirFigurasPendentes() {
    // Qualified because the method hides the free function of the same name.
    panelora::ConcluirFigurasPendentes(banco_, PastaFotos(pastaAplicacao_));
}

}  // namespace panelora
