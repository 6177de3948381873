#include "sincronia/SincroniaPasta.h"

#include "formatos/ExportacaoPasta.h"
#include "formatos/ReceitasImportadas.h"
#include "livro/ArquivoFigura.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/ErroBanco.h"
#include "livro/LinhasLivro.h"
#include "livro/LivroPacotes.h"
#include "livro/Progresso.h"
#include "sincronia/EstadoSincronia.h"
#include "sincronia/HashConteudo.h"
#include "sincronia/LeituraPasta.h"
#include "sincronia/LixeiraPasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMultiHash>

#include <cstdio>
#include <cstdlib>
#include <future>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panelora {
namespace {

const QString kPrefixoMarca = QStringLiteral("panelora:");

enum class TipoTarefa {
    ParaPasta,       // the book changed: its folder takes it
    ParaLivro,       // the folder changed: its recipe takes it
    NovaNaPasta,     // a recipe the folder lacks
    NovaNoLivro,     // a folder the book lacks
    ExcluirNoLivro,  // the folder went, the recipe did not change
    ExcluirNaPasta,  // the recipe went, the folder did not change
    Conflito,        // both changed: each side gets the other's as a copy
    Registrar,       // both already the same: only remembered
    Esquecer,        // both went
};

struct Tarefa {
    TipoTarefa tipo;
    ParSincronia par;  // what was remembered, or for Registrar what is to be
};

ParSincronia Par(qint64 id, const QString& pasta = {}) {
    ParSincronia par;
    par.id = id;
    par.pasta = pasta;
    return par;
}

}  // namespace

struct SincroniaPasta::Estado {
    LivroReceitas& livro;
    QString pasta;
    QDateTime agora;
    QString raiz;  // the folder as the system names it, links above it resolved
    ResultadoSincronia resultado;
    std::vector<Tarefa> tarefas;
    size_t proxima = 0;
    bool concluida = false;
    std::vector<ParSincronia> chavesNovas;
    // The deletions of recipes whose folder went, by recipe: one may have only been renamed.
    QHash<qint64, size_t> sumidas;
    QSet<QString> ocupados;
    int trava = -1;

    Estado(LivroReceitas& l, QString p, QDateTime a)
        : livro(l), pasta(std::move(p)), agora(std::move(a)) {}
    ~Estado() {
        if (trava >= 0) ::close(trava);
    }
    Estado(const Estado&) = delete;
    Estado& operator=(const Estado&) = delete;

    BancoDados& Banco() { return livro.Banco(); }
    QString Caminho(const QString& nome) const { return raiz + u'/' + nome; }

    bool Travar();
    // `chavePasta` and `chaveFigura`: the keys of its folder's files and of its picture, taken
    // beforehand.
    void Decidir(const ParSincronia& par, const QHash<qint64, LinhasLivro>& linhas,
                 const QHash<QString, TipoEntrada>& entradas, const ChaveArquivos& chavePasta,
                 const ChaveArquivos& chaveFigura);
    void DecidirPares(const std::vector<ParSincronia>& pares,
                      const QHash<QString, TipoEntrada>& entradas);
    void Emparelhar(const QHash<qint64, LinhasLivro>& linhas,
                    const QHash<QString, TipoEntrada>& entradas, const QSet<qint64>& pareados,
                    const QSet<QString>& pastasPareadas);

    // The picture's hash, read again only when its file's key is not the one `guardado` holds;
    // `chave` when already taken.
    QByteArray HashFigura(const QString& figura, const ParSincronia* guardado, ParSincronia& chaves,
                          std::optional<ChaveArquivos> chave = {}) const;
    // The book's side of recipe `id` now; empty when it is gone.
    QByteArray HashLivroAtual(qint64 id);
    bool Equivalentes(qint64 id, const PastaLida& lida, bool comNome);

    void Executar(const Tarefa& tarefa);
    void Conflito(const ParSincronia& par);
    bool GravarNaPasta(qint64 id, const QString& existente, const QString& preferido,
                       const std::optional<QString>& nome = {});
    bool GravarNoLivro(const QString& nomePasta, std::optional<qint64> id,
                       const std::optional<QString>& nome = {});
    QString NomeLivre(const QString& preferido);
    QString NomeConflito(const QString& nome) const;
    void Concluir();
};

bool SincroniaPasta::Estado::Travar() {
    trava = ::open(QFile::encodeName(raiz).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return trava >= 0 && ::flock(trava, LOCK_EX | LOCK_NB) == 0;
}

QByteArray SincroniaPasta::Estado::HashFigura(const QString& figura, const ParSincronia* guardado,
                                              ParSincronia& chaves,
                                              std::optional<ChaveArquivos> chave) const {
    if (figura.isEmpty()) return {};
    const QString caminho = livro.CaminhoFigura(figura);
    if (caminho.isEmpty()) return {};
    if (!chave) chave = ChaveArquivo(caminho);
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
    ParSincronia chaves;
    return HashLivro(linhas[id].hashLinhas, HashFigura(linhas[id].figura, nullptr, chaves));
}

// The recipe as its folder would hold it, against what the folder holds.
bool SincroniaPasta::Estado::Equivalentes(qint64 id, const PastaLida& lida, bool comNome) {
    const std::optional<Receita> receita = livro.LerReceita(id);
    if (!receita) return false;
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
            if (lida->situacao != PastaLida::Situacao::Lida) {
                resultado.avisos << par.pasta + QStringLiteral(": ") + lida->aviso;
                return;
            }
            atual.hashPasta = lida->hash;
            atual.chavePasta = ChaveConfiavel(lida->chave, agora);
        }
    }
    const bool mudouLivro = noLivro == linhas.cend() || atual.hashLivro != par.hashLivro;
    const bool mudouPasta = !naPasta || atual.hashPasta != par.hashPasta;
    TipoTarefa tipo;
    if (!mudouLivro && !mudouPasta) {
        ++resultado.iguais;
        if (atual.chavePasta != par.chavePasta || atual.chaveFigura != par.chaveFigura)
            chavesNovas.push_back(atual);
        return;
    }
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
    if (tipo == TipoTarefa::ExcluirNoLivro) sumidas.insert(par.id, tarefas.size());
    tarefas.push_back({tipo, tipo == TipoTarefa::Registrar ? atual : par});
}

void SincroniaPasta::Estado::DecidirPares(const std::vector<ParSincronia>& pares,
                                          const QHash<QString, TipoEntrada>& entradas) {
    // An idle sync is mostly these looks at files: taken on other threads, the folders' while
    // the book is read.
    std::vector<QString> pastas;
    pastas.reserve(pares.size());
    for (const ParSincronia& par : pares)
        pastas.push_back(entradas.value(par.pasta, TipoEntrada::Outro) == TipoEntrada::Pasta
                             ? par.pasta
                             : QString());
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
        std::optional<qint64> marcado;
        if (lida.identificador.startsWith(kPrefixoMarca)) {
            bool numero = false;
            const qint64 id = lida.identificador.sliced(kPrefixoMarca.size()).toLongLong(&numero);
            if (numero) marcado = id;
        }
        if (marcado && livres.contains(*marcado) && Equivalentes(*marcado, lida, false))
            par = marcado;
        for (qint64 id : porNome.values(NomeComparavel(lida.lida.receita.nome.trimmed())))
            if (!par && livres.contains(id) && Equivalentes(id, lida, true)) par = id;
        // The folder of a recipe whose own went, renamed (as the Nextcloud app does with the
        // recipe): the recipe takes it rather than being deleted and made anew.
        if (const auto sumida = marcado ? sumidas.constFind(*marcado) : sumidas.cend();
            !par && sumida != sumidas.cend()) {
            tarefas[*sumida].tipo = TipoTarefa::ParaLivro;
            tarefas[*sumida].par.pasta = nome;
            sumidas.erase(sumida);
            continue;
        }
        if (!par) {
            tarefas.push_back({TipoTarefa::NovaNoLivro, Par(0, nome)});
            continue;
        }
        livres.remove(*par);
        ParSincronia novo = Par(*par, nome);
        novo.hashPasta = lida.hash;
        novo.chavePasta = ChaveConfiavel(lida.chave, agora);
        novo.hashLivro =
            HashLivro(linhas[*par].hashLinhas, HashFigura(linhas[*par].figura, nullptr, novo));
        tarefas.push_back({TipoTarefa::Registrar, novo});
    }
    std::vector<qint64> restantes(livres.begin(), livres.end());
    std::sort(restantes.begin(), restantes.end());
    for (qint64 id : restantes) tarefas.push_back({TipoTarefa::NovaNaPasta, Par(id)});
}

QString SincroniaPasta::Estado::NomeLivre(const QString& preferido) {
    QString nome = preferido;
    for (int numero = 2; ocupados.contains(nome.toLower()); ++numero)
        nome = preferido + QStringLiteral(" (%1)").arg(numero);
    ocupados.insert(nome.toLower());
    return nome;
}

QString SincroniaPasta::Estado::NomeConflito(const QString& nome) const {
    return QStringLiteral("%1 (cópia de conflito %2)")
        .arg(nome.trimmed(), agora.date().toString(Qt::ISODate));
}

bool SincroniaPasta::Estado::GravarNaPasta(qint64 id, const QString& existente,
                                           const QString& preferido,
                                           const std::optional<QString>& nome) {
    ParSincronia par = Par(id);
    std::optional<Receita> receita;
    {
        // What is written and what is remembered of it are read together.
        const Transacao leitura(Banco());
        receita = livro.LerReceita(id);
        if (!receita) return false;
        const QHash<qint64, LinhasLivro> linhas = LerLinhasLivro(Banco(), id);
        par.hashLivro = HashLivro(linhas[id].hashLinhas, HashFigura(receita->figura, nullptr, par));
    }
    if (nome) receita->nome = *nome;
    ConteudoPastaReceita conteudo = ConteudoPasta(livro, *receita);
    conteudo.objeto[u"dateModified"_qs] = agora.toString(Qt::ISODate);
    QStringList avisos;
    par.hashPasta =
        HashReceitaPasta(LerReceitaSchemaOrg(conteudo.objeto, {}).receita,
                         HashBytes(FiguraVerificada(conteudo.foto, receita->nome, avisos)));
    if (!existente.isEmpty()) {
        par.pasta = existente;
        const QString destino = Caminho(existente);
        const bool fotoIgual =
            HashArquivo(destino + QStringLiteral("/full.jpg")) == HashBytes(conteudo.foto);
        if (!GravarPastaReceita(destino, conteudo.objeto,
                                fotoIgual ? std::nullopt : std::optional(conteudo.foto)))
            throw ErroBanco(0, QStringLiteral("não foi possível gravar a pasta."));
    } else {
        par.pasta = NomeLivre(preferido.isEmpty() ? NomePastaReceita(receita->nome) : preferido);
        // Whole beside its final name, then renamed: never half a folder under a recipe's name.
        QByteArray modelo = QFile::encodeName(
            Caminho(QString::fromUtf16(kPrefixoTrabalho) + QStringLiteral("XXXXXX")));
        if (!::mkdtemp(modelo.data()))
            throw ErroBanco(0, QStringLiteral("não foi possível criar uma pasta em %1.").arg(raiz));
        const QString trabalho = QFile::decodeName(modelo);
        // mkdtemp's folder is the owner's alone; a recipe folder is as any other.
        ::chmod(modelo.constData(), 0755);
        if (!GravarPastaReceita(trabalho, conteudo.objeto, conteudo.foto) ||
            ::renameat2(AT_FDCWD, modelo.constData(), AT_FDCWD,
                        QFile::encodeName(Caminho(par.pasta)).constData(), RENAME_NOREPLACE) != 0) {
            QDir(trabalho).removeRecursively();
            throw ErroBanco(0, QStringLiteral("não foi possível gravar a pasta."));
        }
    }
    Transacao transacao(Banco());
    GravarPar(Banco(), par);
    transacao.Confirmar();
    return true;
}

bool SincroniaPasta::Estado::GravarNoLivro(const QString& nomePasta, std::optional<qint64> id,
                                           const std::optional<QString>& nome) {
    const PastaLida lida = LerPastaReceita(Caminho(nomePasta));
    if (lida.situacao != PastaLida::Situacao::Lida) {
        resultado.avisos << nomePasta + QStringLiteral(": ") + lida.aviso;
        return false;
    }
    Receita receita = lida.lida.receita;
    receita.id = id;
    if (nome) receita.nome = *nome;
    // The picture as read and hashed, not the folder's file, which may change meanwhile.
    ArquivoTrabalho figura(livro.PastaAplicacao() + QStringLiteral("sincronia.img"));
    EstadoFigura estado = EstadoFigura::Nenhuma();
    if (!lida.foto.isEmpty()) {
        if (!figura.Escrever(lida.foto) || !figura.Descarregar())
            throw ErroBanco(0, QStringLiteral("não foi possível copiar a foto."));
        estado = EstadoFigura::Arquivo(figura.Provisorio());
    }
    const QByteArray hashFoto = HashBytes(lida.foto);
    livro.GravarReceita(receita, estado, agora.date(), [&](qint64 gravada) {
        const QHash<qint64, LinhasLivro> linhas = LerLinhasLivro(Banco(), gravada);
        ParSincronia par = Par(gravada, nomePasta);
        par.hashLivro = HashLivro(linhas[gravada].hashLinhas, hashFoto);
        par.hashPasta = lida.hash;
        par.chavePasta = ChaveConfiavel(lida.chave, agora);
        GravarPar(Banco(), par);
    });
    return true;
}

void SincroniaPasta::Estado::Conflito(const ParSincronia& par) {
    const std::optional<Receita> receita = livro.LerReceita(par.id);
    const PastaLida lida = LerPastaReceita(Caminho(par.pasta));
    if (!receita || lida.situacao != PastaLida::Situacao::Lida) return;
    // The folder's version comes in as a copy, taking over the folder's pairing; the book's
    // goes out as a copy paired with its recipe.
    if (!GravarNoLivro(par.pasta, std::nullopt, NomeConflito(lida.lida.receita.nome))) return;
    const QString copia = NomeConflito(receita->nome);
    GravarNaPasta(par.id, {}, NomePastaReceita(copia), copia);
    ++resultado.conflitos;
}

void SincroniaPasta::Estado::Executar(const Tarefa& tarefa) {
    const ParSincronia& par = tarefa.par;
    // Each side is looked at again just before it is written: a change made since Comparar
    // is never overwritten.
    const auto livroComoEra = [&] { return HashLivroAtual(par.id) == par.hashLivro; };
    const auto pastaComoEra = [&] {
        const PastaLida lida = LerPastaReceita(Caminho(par.pasta));
        return lida.situacao == PastaLida::Situacao::Lida && lida.hash == par.hashPasta;
    };
    switch (tarefa.tipo) {
        case TipoTarefa::ParaPasta:
            if (QFileInfo::exists(Caminho(par.pasta)) && !pastaComoEra()) return Conflito(par);
            if (GravarNaPasta(par.id, QFileInfo::exists(Caminho(par.pasta)) ? par.pasta : QString(),
                              par.pasta))
                ++resultado.paraPasta;
            return;
        case TipoTarefa::ParaLivro:
            if (!livroComoEra()) return Conflito(par);
            if (GravarNoLivro(par.pasta, par.id)) ++resultado.paraLivro;
            return;
        case TipoTarefa::NovaNaPasta:
            if (GravarNaPasta(par.id, {}, {})) ++resultado.paraPasta;
            return;
        case TipoTarefa::NovaNoLivro:
            if (GravarNoLivro(par.pasta, std::nullopt)) ++resultado.paraLivro;
            return;
        case TipoTarefa::ExcluirNoLivro:
            if (!livroComoEra()) {
                if (GravarNaPasta(par.id, {}, par.pasta)) ++resultado.paraPasta;
                return;
            }
            livro.ExcluirReceitas({par.id}, nullptr, [&] { RemoverPar(Banco(), par.id); });
            ++resultado.excluidasLivro;
            return;
        case TipoTarefa::ExcluirNaPasta: {
            if (!pastaComoEra()) {
                if (GravarNoLivro(par.pasta, std::nullopt)) ++resultado.paraLivro;
                return;
            }
            if (!MoverParaLixeira(raiz, par.pasta, agora))
                throw ErroBanco(0, QStringLiteral("não foi possível mover a pasta para %1.")
                                       .arg(QString::fromUtf16(kNomeLixeira)));
            Transacao transacao(Banco());
            RemoverPar(Banco(), par.id);
            transacao.Confirmar();
            ++resultado.excluidasPasta;
            return;
        }
        case TipoTarefa::Conflito:
            return Conflito(par);
        case TipoTarefa::Registrar:
        case TipoTarefa::Esquecer: {
            Transacao transacao(Banco());
            tarefa.tipo == TipoTarefa::Registrar ? GravarPar(Banco(), par)
                                                 : RemoverPar(Banco(), par.id);
            transacao.Confirmar();
            if (tarefa.tipo == TipoTarefa::Registrar) ++resultado.iguais;
            return;
        }
    }
}

void SincroniaPasta::Estado::Concluir() {
    if (!chavesNovas.empty()) {
        Transacao transacao(Banco());
        for (const ParSincronia& par : chavesNovas) GravarChaves(Banco(), par);
        transacao.Confirmar();
    }
    EsvaziarLixeira(raiz, agora);
}

SincroniaPasta::SincroniaPasta(LivroReceitas& livro, QString pasta, QDateTime agora)
    : estado_(std::make_unique<Estado>(livro, std::move(pasta), std::move(agora))) {}

SincroniaPasta::~SincroniaPasta() = default;

bool SincroniaPasta::Comparar() {
    Estado& e = *estado_;
    e.raiz = QFileInfo(e.pasta).canonicalFilePath();
    if (e.raiz.isEmpty() || !QFileInfo(e.raiz).isDir()) {
        e.resultado.erros << QStringLiteral("A pasta %1 não existe.").arg(e.pasta);
        return false;
    }
    if (!e.Travar()) {
        e.resultado.erros << QStringLiteral("A pasta %1 já está sendo sincronizada.").arg(e.raiz);
        return false;
    }
    const EntradasPasta lidas = LerEntradasPasta(e.raiz);
    // What a killed run left half written; under the lock, no other run's.
    for (const QString& nome : lidas.trabalhos) QDir(e.Caminho(nome)).removeRecursively();
    const QHash<QString, TipoEntrada>& entradas = lidas.receitas;
    e.ocupados = lidas.ocupados;
    {
        Transacao transacao(e.Banco());
        PrepararTabelasSincronia(e.Banco());
        LembrarPasta(e.Banco(), e.raiz);
        transacao.Confirmar();
    }
    const std::vector<ParSincronia> pares = LerPares(e.Banco());
    // An emptied folder (a client's reset, a drive not mounted) is no reason to empty the book.
    const bool todasSumiram =
        pares.size() > 1 && std::none_of(pares.begin(), pares.end(), [&](const ParSincronia& p) {
            return entradas.contains(p.pasta);
        });
    if (todasSumiram) {
        e.resultado.erros << QStringLiteral(
                                 "Nenhuma das %1 receitas sincronizadas está na pasta %2; "
                                 "nada foi alterado.")
                                 .arg(pares.size())
                                 .arg(e.raiz);
        return false;
    }
    e.DecidirPares(pares, entradas);
    return true;
}

int SincroniaPasta::PassosRestantes() const {
    const Estado& e = *estado_;
    return static_cast<int>(e.tarefas.size() - e.proxima) + (e.concluida ? 0 : 1);
}

bool SincroniaPasta::ExecutarPasso() {
    Estado& e = *estado_;
    if (e.proxima < e.tarefas.size()) {
        const Tarefa& tarefa = e.tarefas[e.proxima++];
        try {
            e.Executar(tarefa);
        } catch (const ErroBanco& erro) {
            e.resultado.erros << (tarefa.par.pasta.isEmpty()
                                      ? QStringLiteral("Receita %1").arg(tarefa.par.id)
                                      : tarefa.par.pasta) +
                                     QStringLiteral(": ") + erro.descricao();
        }
        return true;
    }
    if (e.concluida) return false;
    e.concluida = true;
    e.Concluir();
    return true;
}

const ResultadoSincronia& SincroniaPasta::Sincronizar(Progresso* progresso) {
    if (!Comparar()) return Resultado();
    if (progresso)
        progresso->Iniciar(QStringLiteral("Sincronizando com %1...").arg(estado_->raiz),
                           PassosRestantes());
    while (ExecutarPasso())
        if (progresso) progresso->Avancar();
    if (progresso) progresso->Concluir();
    return Resultado();
}

const ResultadoSincronia& SincroniaPasta::Resultado() const {
    return estado_->resultado;
}

QString TextoResultadoSincronia(const ResultadoSincronia& resultado) {
    return QStringLiteral(
               "%1 receitas para a pasta, %2 para o livro, %3 conflitos, %4 excluídas do livro, "
               "%5 pastas na lixeira, %6 sem alteração")
        .arg(resultado.paraPasta)
        .arg(resultado.paraLivro)
        .arg(resultado.conflitos)
        .arg(resultado.excluidasLivro)
        .arg(resultado.excluidasPasta)
        .arg(resultado.iguais);
}

QString PastaSincroniaLembrada(LivroReceitas& livro) {
    return PastaLembrada(livro.Banco());
}

}  // namespace panelora
