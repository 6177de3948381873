/*
 * Compares what the sync remembers of each recipe and folder pair with both sides as they are now,
 * and queues a task for each difference it can settle; no task is carried out here. DecidirPares
 * gathers the file keys and the book's rows, runs Decidir on each pair and then Emparelhar on the
 * recipes and folders that no pair covers. That order matters: Decidir notes in sumidas the
 * recipes whose folder went, and Emparelhar uses it to recognise a renamed folder. Warnings gather
 * in resultado.avisos.
 */
#include "sincronia/TarefasSincronia.h"

#include "formatos/ExportacaoPasta.h"
#include "formatos/ReceitasImportadas.h"
#include "livro/LivroPacotes.h"
#include "livro/ReceitaSchemaOrg.h"
#include "sincronia/HashConteudo.h"

#include <QMultiHash>

#include <algorithm>
#include <future>

namespace panelora {

QByteArray SincroniaPasta::Estado::HashFigura(const QString& figura, const ParSincronia* guardado,
                                              ParSincronia& chaves,
                                              std::optional<ChaveArquivos> chave) const {
    if (figura.isEmpty()) return {};
    const QString caminho = livro.CaminhoFigura(figura);
    if (caminho.isEmpty()) return {};
    // The key is taken before the contents are hashed: a file rewritten in between is remembered
    // under its older key and hashed again next time, not taken as unchanged.
    if (!chave) chave = ChaveArquivo(caminho);
    // The same key stands for the same contents and saves reading the picture; an empty saved key
    // never matches, so the file is hashed.
    if (guardado && !guardado->chaveFigura.isEmpty() && guardado->chaveFigura == chave->chave) {
        chaves.chaveFigura = guardado->chaveFigura;
        chaves.hashFigura = guardado->hashFigura;
        return guardado->hashFigura;
    }
    chaves.hashFigura = HashArquivo(caminho);
    chaves.chaveFigura = ChaveConfiavel(*chave, agora);
    return chaves.hashFigura;
}

QByteArray SincroniaPasta::Estado::HashLivroAtual(qint64 id) {
    const QHash<qint64, LinhasLivro> linhas = LerLinhasLivro(Banco(), id);
    if (!linhas.contains(id)) return {};
    // No remembered pair is passed, so the picture is hashed from its file, and the keys filled in
    // here are discarded.
    ParSincronia chaves;
    return HashLivro(linhas[id].hashLinhas, HashFigura(linhas[id].figura, nullptr, chaves));
}

// The recipe as its folder would hold it, against what the folder holds.
bool SincroniaPasta::Estado::Equivalentes(qint64 id, const PastaLida& lida, bool comNome) {
    const std::optional<Receita> receita = livro.LerReceita(id);
    if (!receita) return false;
    // The book's recipe is put in the folder's form and read back before hashing, so whatever that
    // form drops or rewrites does not count as a difference.
    const ConteudoPastaReceita conteudo = ConteudoPasta(livro, *receita);
    QStringList avisos;
    const QByteArray foto = FiguraVerificada(conteudo.foto, receita->nome, avisos);
    return HashReceitaPasta(LerReceitaSchemaOrg(conteudo.objeto, {}).receita, HashBytes(foto),
                            comNome) ==
           HashReceitaPasta(lida.lida.receita, HashBytes(lida.foto), comNome);
}

void SincroniaPasta::Estado::Decidir(const ParSincronia& par,
                                     const QHash<qint64, LinhasLivro>& linhas,
                                     const QHash<QString, TipoEntrada>& entradas,
                                     const ChaveArquivos& chavePasta,
                                     const ChaveArquivos& chaveFigura) {
    const auto entrada = entradas.constFind(par.pasta);
    if (entrada != entradas.cend() && *entrada != TipoEntrada::Pasta) {
        resultado.avisos
            << QStringLiteral("%1: não é uma pasta comum; ficou como estava.").arg(par.pasta);
        return;
    }
    // Starts as a copy, so a side that is not read again keeps its remembered hash and compares as
    // unchanged.
    ParSincronia atual = par;
    const auto noLivro = linhas.constFind(par.id);
    if (noLivro != linhas.cend())
        atual.hashLivro =
            HashLivro(noLivro->hashLinhas, HashFigura(noLivro->figura, &par, atual, chaveFigura));
    const bool naPasta = entrada != entradas.cend();
    std::optional<PastaLida> lida;
    if (naPasta) {
        if (par.chavePasta.isEmpty() || chavePasta.chave != par.chavePasta) {
            lida = LerPastaReceita(Caminho(par.pasta));
            // A folder that cannot be read gets a warning and no task, so it is not mistaken for a
            // changed or deleted recipe.
            if (lida->situacao != PastaLida::Situacao::Lida) {
                resultado.avisos << par.pasta + QStringLiteral(": ") + lida->aviso;
                return;
            }
            atual.hashPasta = lida->hash;
            atual.chavePasta = ChaveConfiavel(lida->chave, agora);
        }
    }
    // A side that is gone counts as changed, which the cases below rely on to tell deletions from
    // edits.
    const bool mudouLivro = noLivro == linhas.cend() || atual.hashLivro != par.hashLivro;
    const bool mudouPasta = !naPasta || atual.hashPasta != par.hashPasta;
    TipoTarefa tipo;
    if (!mudouLivro && !mudouPasta) {
        ++resultado.iguais;
        // The contents are the same but a file's key moved, as when it is saved again unaltered.
        // Storing the new key spares the next run from reading it.
        if (atual.chavePasta != par.chavePasta || atual.chaveFigura != par.chaveFigura)
            chavesNovas.push_back(atual);
        return;
    }
    // One changed side is carried to the other, a deletion included. When both changed, an edit
    // beats a deletion: a recipe edited in the book whose folder is gone gets ParaPasta, not
    // ExcluirNoLivro. Two edits conflict unless their contents agree.
    if (noLivro == linhas.cend() && !naPasta)
        tipo = TipoTarefa::Esquecer;
    else if (!mudouPasta)
        tipo = noLivro == linhas.cend() ? TipoTarefa::ExcluirNaPasta : TipoTarefa::ParaPasta;
    else if (!mudouLivro)
        tipo = naPasta ? TipoTarefa::ParaLivro : TipoTarefa::ExcluirNoLivro;
    else if (noLivro == linhas.cend())
        tipo = TipoTarefa::NovaNoLivro;  // deleted here, changed there: the change wins
    else if (!naPasta)
        tipo = TipoTarefa::ParaPasta;
    else if (lida && Equivalentes(par.id, *lida, true))
        tipo = TipoTarefa::Registrar;  // as a run killed before remembering it left them
    else
        tipo = TipoTarefa::Conflito;
    // Stores the position the task is about to take, so this comes before push_back, and tarefas
    // must not be reordered or shortened before Emparelhar uses it.
    if (tipo == TipoTarefa::ExcluirNoLivro) sumidas.insert(par.id, tarefas.size());
    tarefas.push_back({tipo, tipo == TipoTarefa::Registrar ? atual : par});
}

void SincroniaPasta::Estado::DecidirPares(const std::vector<ParSincronia>& pares,
                                          const QHash<QString, TipoEntrada>& entradas) {
    // An idle sync is mostly these looks at files: taken on other threads, the folders' while
    // the book is read.
    std::vector<QString> pastas;
    pastas.reserve(pares.size());
    // A pair without a plain folder still adds an empty entry, as the results are matched to pares
    // by index; the pictures below do the same.
    for (const ParSincronia& par : pares)
        pastas.push_back(entradas.value(par.pasta, TipoEntrada::Outro) == TipoEntrada::Pasta
                             ? par.pasta
                             : QString());
    // The task reads pastas by reference, so the vector must not change until get. It is declared
    // before the future, whose destructor waits for a running task, so it also outlives the task
    // if reading the book throws. With few pairs the work is deferred and runs inside get.
    std::future<std::vector<ChaveArquivos>> chavesPastas =
        std::async(pares.size() < kMinimoParalelo ? std::launch::deferred : std::launch::async,
                   [&] { return ChavesPastas(trava, pastas); });
    const QHash<qint64, LinhasLivro> linhas = LerLinhasLivro(Banco());
    std::vector<QString> figuras;
    figuras.reserve(pares.size());
    for (const ParSincronia& par : pares) {
        const auto noLivro = linhas.constFind(par.id);
        figuras.push_back(noLivro == linhas.cend() || noLivro->figura.isEmpty()
                              ? QString()
                              : livro.CaminhoFigura(noLivro->figura));
    }
    const std::vector<ChaveArquivos> chavesFiguras = ChavesArquivos(figuras);
    const std::vector<ChaveArquivos> chaves = chavesPastas.get();
    QSet<qint64> pareados;
    QSet<QString> pastasPareadas;
    for (size_t i = 0; i < pares.size(); ++i) {
        // Entered before Decidir, so a pair that ends in a warning is still kept out of Emparelhar
        // and not taken for new.
        pareados.insert(pares[i].id);
        pastasPareadas.insert(pares[i].pasta);
        Decidir(pares[i], linhas, entradas, chaves[i], chavesFiguras[i]);
    }
    Emparelhar(linhas, entradas, pareados, pastasPareadas);
}

void SincroniaPasta::Estado::Emparelhar(const QHash<qint64, LinhasLivro>& linhas,
                                        const QHash<QString, TipoEntrada>& entradas,
                                        const QSet<qint64>& pareados,
                                        const QSet<QString>& pastasPareadas) {
    QSet<qint64> livres;
    QMultiHash<QString, qint64> porNome;
    for (auto receita = linhas.cbegin(); receita != linhas.cend(); ++receita) {
        if (pareados.contains(receita.key())) continue;
        livres.insert(receita.key());
        porNome.insert(NomeComparavel(receita->nome.trimmed()), receita.key());
    }
    QStringList novas;
    for (auto entrada = entradas.cbegin(); entrada != entradas.cend(); ++entrada)
        if (*entrada == TipoEntrada::Pasta && !pastasPareadas.contains(entrada.key()))
            novas << entrada.key();
        else if (*entrada == TipoEntrada::Ligacao)
            resultado.avisos
                << QStringLiteral("%1: é uma ligação; ficou como estava.").arg(entrada.key());
    // The hash has no fixed order. Sorted, two folders that match the same recipe are settled
    // alike on each run: the first by name is paired, and the second becomes a new recipe if
    // nothing else claims it.
    novas.sort();
    for (const QString& nome : std::as_const(novas)) {
        const PastaLida lida = LerPastaReceita(Caminho(nome));
        if (lida.situacao == PastaLida::Situacao::SemReceita) continue;
        if (lida.situacao != PastaLida::Situacao::Lida) {
            resultado.avisos << nome + QStringLiteral(": ") + lida.aviso;
            continue;
        }
        // The folder a killed run wrote for a recipe before remembering it, or one the same on
        // both sides: paired, not doubled.
        std::optional<qint64> par;
        // The id in the folder is not enough by itself: the recipe must still be unpaired and its
        // contents must agree, here without regard to the name.
        const std::optional<qint64> marcado = IdMarcado(lida.identificador);
        if (marcado && livres.contains(*marcado) && Equivalentes(*marcado, lida, false))
            par = marcado;
        for (qint64 id : porNome.values(NomeComparavel(lida.lida.receita.nome.trimmed())))
            if (!par && livres.contains(id) && Equivalentes(id, lida, true)) par = id;
        // The folder of a recipe whose own went, renamed (as the Nextcloud app does with the
        // recipe): the recipe takes it rather than being deleted and made anew.
        if (const auto sumida = marcado ? sumidas.constFind(*marcado) : sumidas.cend();
            !par && sumida != sumidas.cend()) {
            // Turns the queued deletion into an update. If recipe 12 lost "Bolo" and tarefas[3]
            // would delete it, a folder "Bolo novo" marked 12 makes that task ParaLivro from "Bolo
            // novo". The entry is then erased, so a second folder with the same mark cannot claim
            // it.
            tarefas[*sumida].tipo = TipoTarefa::ParaLivro;
            tarefas[*sumida].par.pasta = nome;
            sumidas.erase(sumida);
            continue;
        }
        if (!par) {
            tarefas.push_back({TipoTarefa::NovaNoLivro, Par(0, nome)});
            continue;
        }
        // Taken out so that no later folder can pair with it and the last loop does not write it a
        // second folder.
        livres.remove(*par);
        ParSincronia novo = Par(*par, nome);
        novo.hashPasta = lida.hash;
        novo.chavePasta = ChaveConfiavel(lida.chave, agora);
        novo.hashLivro =
            HashLivro(linhas[*par].hashLinhas, HashFigura(linhas[*par].figura, nullptr, novo));
        tarefas.push_back({TipoTarefa::Registrar, novo});
    }
    // What is left has neither a pair nor a matching folder; sorting by id gives the tasks a fixed
    // order, which the set lacks.
    std::vector<qint64> restantes(livres.begin(), livres.end());
    std::sort(restantes.begin(), restantes.end());
    for (qint64 id : restantes) tarefas.push_back({TipoTarefa::NovaNaPasta, Par(id)});
}

}  // namespace panelora
