/*
 * Reads each input into an `EntradaLida`, several at a time, and stores their recipes one input
 * after another in the order given. Web addresses, and files the other-program reader does not
 * recognise, go to the asynchronous web reader, whose callbacks fill a slot and wake a local event
 * loop. A storing step then inserts the recipes through a callback that supplies them one by one
 * and leaves out refused duplicates. Ids and names go to `saida`, warnings and failures to
 * `erros`. The folder export at the end is a thin wrapper that turns a result into lines and an
 * exit status.
 */
#include "cli/ComandoImportarReceita.h"

#include "cli/ComandosCli.h"
#include "formatos/ExportacaoPasta.h"
#include "formatos/ImportacaoOutrosProgramas.h"
#include "livro/LivroPacotes.h"
#include "web/LeitorReceitasWeb.h"

#include <QEventLoop>

#include <optional>
#include <utility>

namespace panelora {
namespace {

// Inputs read ahead of the one being stored: their pages parse on other threads meanwhile.
constexpr size_t kLidasAdiante = 4;

// Another program's recipes in the web reader's terms.
EntradaLida ComoEntrada(ReceitasImportadas importadas) {
    // The file's warnings belong to no single recipe, so they ride on the first one, where the
    // storing step prints them once.
    EntradaLida lida;
    lida.erro = importadas.erro;
    for (ReceitaImportada& receita : importadas.receitas)
        lida.receitas.push_back({std::move(receita.receita), std::move(receita.figura), {}});
    if (!lida.receitas.empty()) lida.receitas.front().avisos = importadas.avisos;
    return lida;
}

// Tabs go as well as line breaks, because a tab separates id from name on `saida` and a stray one
// in a name would add a column.
QString UmaLinha(QString texto) {
    return texto.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
}

// One input's recipes in one transaction, those whose names are stored already only when
// `aceitarDuplicada` agrees; false when the input gave none.
bool Guardar(LivroReceitas& livro, NomesGuardadosLote& nomesLivro, const QString& entrada,
             EntradaLida lida, const std::function<bool(const QString&)>& aceitarDuplicada,
             QTextStream& saida, QTextStream& erros) {
    // An input that read well but held no recipe is turned into an error here, so both failures
    // share the one exit below. An input with an error stores nothing, even if it carries recipes.
    if (lida.erro.isEmpty() && lida.receitas.empty())
        lida.erro = QStringLiteral("Nenhuma receita encontrada nesta página.");
    if (!lida.erro.isEmpty()) {
        erros << entrada << QStringLiteral(": ") << UmaLinha(lida.erro) << u'\n';
        return false;
    }
    for (const ReceitaWeb& receita : lida.receitas)
        for (const QString& aviso : receita.avisos)
            erros << entrada << QStringLiteral(": ") << UmaLinha(aviso) << u'\n';
    // The names are read under the write lock, as the package import reads them.
    std::vector<QString> nomes;
    // Recipes left out as duplicates do not make the input fail: one whose recipes are all refused
    // still returns true and reports 0 stored.
    int duplicadas = 0;
    QSet<QString>* guardados = nullptr;
    size_t proxima = 0;
    // Yields the next recipe to store, or nullopt once the input is used up. Each refused
    // duplicate is skipped inside the loop, so the caller sees accepted recipes only.
    const auto proximaNova = [&]() -> std::optional<ReceitaNova> {
        if (!guardados) guardados = &nomesLivro.Atuais();
        while (proxima < lida.receitas.size()) {
            ReceitaWeb& receita = lida.receitas[proxima++];
            // Key and trimmed name are taken before the recipe is moved out further down; after
            // that move `receita.receita` can no longer be read.
            const QString chave = NomeComparavel(receita.receita.nome.trimmed());
            if (guardados->contains(chave) && !aceitarDuplicada(receita.receita.nome.trimmed())) {
                ++duplicadas;
                continue;
            }
            // An accepted name counts as stored at once, so a page holding "Bolo" twice asks about
            // the second even when the book had none.
            guardados->insert(chave);
            // Grows in step with the recipes yielded, so that `ids[i]` and `nomes[i]` below speak
            // of the same recipe.
            nomes.push_back(receita.receita.nome.trimmed());
            // No picture, no work for the pool that stages them.
            std::function<QByteArray()> figura;
            if (!receita.figura.isEmpty())
                figura = [bytes = std::move(receita.figura)] { return bytes; };
            return ReceitaNova{std::move(receita.receita), std::move(figura)};
        }
        return std::nullopt;
    };
    const std::vector<qint64> ids = InserirEscolhidas(livro, proximaNova, QDate::currentDate());
    for (size_t i = 0; i < ids.size(); ++i) saida << ids[i] << u'\t' << UmaLinha(nomes[i]) << u'\n';
    // Flushed per input, so the ids already stored are out even if a later input ends the command
    // with an exception.
    saida.flush();
    if (duplicadas > 0)
        erros << entrada
              << QStringLiteral(
                     ": %1 receita(s) cadastrada(s), %2 já cadastrada(s) deixada(s) de fora")
                     .arg(ids.size())
                     .arg(duplicadas)
              << u'\n';
    return true;
}

}  // namespace

int ComandoImportarReceita(LivroReceitas& livro, const QStringList& entradas,
                           const QString& codificacao,
                           const std::function<bool(const QString&)>& aceitarDuplicada,
                           QTextStream& saida, QTextStream& erros) {
    // The callbacks write to `lidas` and `laco` by reference, and both must outlive every read
    // still running, which holds while the loop below waits for each slot.
    LeitorReceitasWeb leitor;
    const size_t total = static_cast<size_t>(entradas.size());
    std::vector<std::optional<EntradaLida>> lidas(total);
    size_t iniciadas = 0;
    QEventLoop laco;
    // Tops up the reads to four inputs from the one about to be stored: with `guardadas` 0 it
    // starts 0 to 3, with 1 it adds only 4. `iniciadas` never goes back, so no input is read
    // twice.
    const auto iniciar = [&](size_t guardadas) {
        for (; iniciadas < total && iniciadas < guardadas + kLidasAdiante; ++iniciadas) {
            const QString& entrada = entradas[qsizetype(iniciadas)];
            if (!EhEnderecoWeb(entrada))
                if (std::optional<ReceitasImportadas> outro =
                        LerOutroPrograma(entrada, codificacao)) {
                    lidas[iniciadas] = ComoEntrada(std::move(*outro));
                    continue;
                }
            // `i` is captured by value because `iniciadas` moves on before the answer comes. The
            // quit wakes the wait for whichever slot was filled, so the waiting loop checks its
            // own slot again and sleeps on if it is still empty.
            leitor.Ler(entrada, [&, i = iniciadas](EntradaLida lida) {
                lidas[i] = std::move(lida);
                laco.quit();
            });
        }
    };
    int status = kSaidaSucesso;
    // One transaction an input, on one connection for them all.
    const ConexaoLote lote(livro.Banco());
    NomesGuardadosLote nomesLivro(livro);
    // Stored in the order given, whatever order they are read in.
    for (size_t i = 0; i < total; ++i) {
        iniciar(i);
        while (!lidas[i]) laco.exec();
        if (!Guardar(livro, nomesLivro, entradas[qsizetype(i)], std::move(*lidas[i]),
                     aceitarDuplicada, saida, erros))
            status = kSaidaFalha;
        // Frees the recipes and pictures just handled; with the window above, at most four inputs
        // are held at a time.
        lidas[i].reset();
    }
    return status;
}

int ComandoExportarPasta(LivroReceitas& livro, const QString& pasta, const std::vector<qint64>& ids,
                         QTextStream& saida, QTextStream& erros) {
    const ResultadoExportacaoPasta resultado =
        ExportarPasta(livro, pasta, ids, QDateTime::currentDateTime());
    // Errors do not suppress the summary: it is written to `saida` either way, and a single error
    // is enough for the failure status.
    for (const QString& erro : resultado.erros) erros << UmaLinha(erro) << u'\n';
    saida << TextoResultadoExportacaoPasta(resultado) << u'\n';
    return resultado.erros.isEmpty() ? kSaidaSucesso : kSaidaFalha;
}

}  // namespace panelora
