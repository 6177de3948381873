#include "backup/TrocaLivro.h"

#include "backup/PastaTrabalho.h"
#include "livro/ArquivoFigura.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/EsquemaBanco.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panelora {
namespace {

// Names inside a change's folder; pictures never start with a dot, so these meet none.
constexpr char16_t kLivro[] = u".livro";
constexpr char16_t kNomes[] = u".nomes";
constexpr char16_t kAnterior[] = u".anterior";

// Without a closing slash, which would make lstat and rename follow a link to a folder.
QByteArray Nome(const QString& caminho) {
    return QFile::encodeName(caminho.endsWith(u'/') ? caminho.chopped(1) : caminho);
}

QString PastaRestore(const QString& pastaAplicacao) {
    return pastaAplicacao + QStringLiteral("Restore/");
}

QString PastaConfirmada(const QString& pastaAplicacao) {
    return PastaRestore(pastaAplicacao) + QStringLiteral("confirmada/");
}

QString Em(const QString& pasta, const char16_t* nome) {
    return pasta + QString::fromUtf16(nome);
}

bool Existe(const QString& caminho) {
    struct stat estado {};
    return ::lstat(Nome(caminho).constData(), &estado) == 0;
}

// A link planted in a folder's place goes itself; what it points at is never emptied.
void RemoverArvore(const QString& caminho) {
    if (PastaReal(caminho))
        QDir(caminho).removeRecursively();
    else
        ::unlink(Nome(caminho).constData());
}

bool Renomear(const QString& de, const QString& para) {
    return std::rename(Nome(de).constData(), Nome(para).constData()) == 0;
}

// A rename or a new name lasts only once the folder that records it is on disk.
bool SincronizarPasta(const QString& pasta) {
    const int descritor = ::open(Nome(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descritor < 0) return false;
    const bool certo = ::fsync(descritor) == 0;
    return ::close(descritor) == 0 && certo;
}

enum class Descarga { Agora, Depois };

// A new file, never one already there nor through a link, closed, every step checked: a full
// disk shows here and not as a shorter picture. `Depois` only starts its write to disk, so
// many files reach the disk together and Descarregar then finds each there already.
bool GravarNovo(const QString& caminho, const std::function<bool(int)>& escrever,
                Descarga descarga = Descarga::Agora) {
    const int descritor = ::open(Nome(caminho).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descritor < 0) return false;
    const bool escrito = escrever(descritor) &&
                         (descarga == Descarga::Agora
                              ? ::fsync(descritor) == 0
                              : ::sync_file_range(descritor, 0, 0, SYNC_FILE_RANGE_WRITE) == 0);
    return ::close(descritor) == 0 && escrito;
}

bool Descarregar(const QString& caminho) {
    const int descritor = ::open(Nome(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descritor < 0) return false;
    const bool certo = ::fsync(descritor) == 0;
    return ::close(descritor) == 0 && certo;
}

bool EscreverTudo(int descritor, const char* dados, qint64 tamanho) {
    while (tamanho > 0) {
        const ssize_t n = ::write(descritor, dados, static_cast<size_t>(tamanho));
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
        dados += n;
        tamanho -= n;
    }
    return true;
}

bool Copiar(QIODevice& origem, qint64 posicao, qint64 tamanho, int destino) {
    constexpr qint64 kBloco = 256 * 1024;
    if (!origem.seek(posicao)) return false;
    std::vector<char> bloco(static_cast<size_t>(std::min(kBloco, std::max<qint64>(tamanho, 1))));
    for (qint64 resta = tamanho; resta > 0;) {
        const qint64 n = origem.read(bloco.data(), std::min<qint64>(bloco.size(), resta));
        if (n <= 0 || !EscreverTudo(destino, bloco.data(), n)) return false;
        resta -= n;
    }
    return true;
}

bool CopiarArquivo(const QString& de, const QString& para) {
    QFile origem(de);
    return origem.open(QIODevice::ReadOnly) &&
           GravarNovo(para, [&](int destino) { return Copiar(origem, 0, origem.size(), destino); });
}

// The names a change writes ("+") and removes ("-"), one a line.
QByteArray TextoNomes(const QStringList& gravadas, const QStringList& removidas) {
    QByteArray texto;
    for (const QString& nome : gravadas) texto += '+' + nome.toUtf8() + '\n';
    for (const QString& nome : removidas) texto += '-' + nome.toUtf8() + '\n';
    return texto;
}

QList<std::pair<QString, bool>> LerNomes(const QString& caminho) {
    QFile arquivo(caminho);
    QList<std::pair<QString, bool>> nomes;
    if (!arquivo.open(QIODevice::ReadOnly)) return nomes;
    for (const QByteArray& linha : arquivo.readAll().split('\n')) {
        const QString nome = QString::fromUtf8(linha.mid(1));
        // A planted list moves nothing outside Fotos.
        if (linha.isEmpty() || !NomeFiguraGravavel(nome)) continue;
        nomes.append({nome, linha.front() == '+'});
    }
    return nomes;
}

bool GravarNomes(const QString& caminho, const QByteArray& texto) {
    const QString provisorio = caminho + u'~';
    QFile::remove(provisorio);
    return GravarNovo(provisorio,
                      [&](int d) { return EscreverTudo(d, texto.constData(), texto.size()); }) &&
           Renomear(provisorio, caminho);
}

// `atual` is kept as `guarda` (a second name where the file system allows, so the live name
// never goes missing), then `nova` takes its place. Done only while `nova` waits, so a
// repeat after a crash neither keeps the new file as the old nor moves anything twice.
bool Substituir(const QString& nova, const QString& atual, const QString& guarda) {
    if (!Existe(nova)) return true;
    if (Existe(atual) && !Existe(guarda) &&
        ::link(Nome(atual).constData(), Nome(guarda).constData()) != 0 && !Renomear(atual, guarda))
        return false;
    return Renomear(nova, atual);
}

bool TirarDoLugar(const QString& atual, const QString& guarda) {
    return !Existe(atual) || Existe(guarda) || Renomear(atual, guarda);
}

// The files move; the list of names goes last, which tells a repeat this step is over.
bool MoverArquivos(const QString& pastaAplicacao, const QString& confirmada) {
    const QString anterior = Em(confirmada, kAnterior) + u'/';
    const QString fotos = PastaFotos(pastaAplicacao);
    if (!PastaDeTrabalho(pastaAplicacao, QStringLiteral("Restore/confirmada/.anterior")) ||
        !PastaDeTrabalho(pastaAplicacao, QStringLiteral("Fotos")))
        return false;
    const QList<std::pair<QString, bool>> nomes = LerNomes(Em(confirmada, kNomes));
    for (const auto& [nome, gravar] : nomes) {
        if (!(gravar ? Substituir(confirmada + nome, fotos + nome, anterior + nome)
                     : TirarDoLugar(fotos + nome, anterior + nome)))
            return false;
    }
    if (!Substituir(Em(confirmada, kLivro), pastaAplicacao + QString::fromUtf16(kNomeArquivoBanco),
                    Em(anterior, kLivro)))
        return false;
    QStringList guardadas, ausentes;
    for (const auto& [nome, gravar] : nomes)
        (Existe(anterior + nome) ? guardadas : ausentes) << nome;
    return SincronizarPasta(fotos) && SincronizarPasta(pastaAplicacao) &&
           SincronizarPasta(anterior) &&
           GravarNomes(Em(anterior, kNomes), TextoNomes(guardadas, ausentes)) &&
           SincronizarPasta(anterior) && QFile::remove(Em(confirmada, kNomes));
}

// What the change replaced becomes the undo, in place of the one before.
bool GuardarAnterior(const QString& pastaAplicacao, const QString& confirmada) {
    const QString anterior = Em(confirmada, kAnterior);
    if (Existe(Em(anterior + u'/', kLivro)) &&
        !Renomear(Em(anterior + u'/', kLivro), CaminhoLivroAnterior(pastaAplicacao)))
        return false;
    if (Existe(anterior)) {
        const QString fotos = PastaFotosAnteriores(pastaAplicacao);
        RemoverArvore(fotos);
        if (!Renomear(anterior, fotos)) return false;
    }
    RemoverArvore(confirmada);
    return SincronizarPasta(pastaAplicacao);
}

}  // namespace

PreparoTroca::PreparoTroca(const QString& pastaAplicacao) : pastaAplicacao_(pastaAplicacao) {
    if (!PastaDeTrabalho(pastaAplicacao, QStringLiteral("Restore"))) return;
    QByteArray modelo = Nome(PastaRestore(pastaAplicacao) + QStringLiteral("preparando.XXXXXX"));
    if (!::mkdtemp(modelo.data())) return;
    pasta_ = QFile::decodeName(modelo) + u'/';
    descritor_ = ::open(modelo.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descritor_ >= 0 && !TravarTrabalho(descritor_)) {
        ::close(descritor_);
        descritor_ = -1;
    }
}

PreparoTroca::~PreparoTroca() {
    if (!confirmado_ && !pasta_.isEmpty()) QDir(pasta_).removeRecursively();
    if (descritor_ >= 0) ::close(descritor_);
}

QString PreparoTroca::CaminhoLivro() const {
    return Em(pasta_, kLivro);
}

bool PreparoTroca::GravarLivro(QIODevice& origem, qint64 posicao, qint64 tamanho) {
    return Valido() && GravarNovo(CaminhoLivro(), [&](int destino) {
               return Copiar(origem, posicao, tamanho, destino);
           });
}

bool PreparoTroca::GravarFigura(const QString& nome, QIODevice& origem, qint64 posicao,
                                qint64 tamanho) {
    if (!Valido() || !NomeFiguraGravavel(nome)) return false;
    if (gravadas_.contains(nome)) QFile::remove(pasta_ + nome);
    if (!GravarNovo(
            pasta_ + nome, [&](int destino) { return Copiar(origem, posicao, tamanho, destino); },
            Descarga::Depois))
        return false;
    if (!gravadas_.contains(nome)) gravadas_ << nome;
    return true;
}

bool PreparoTroca::LigarFigura(const QString& nome, const QString& caminho) {
    if (!Valido() || !NomeFiguraGravavel(nome)) return false;
    if (::link(Nome(caminho).constData(), Nome(pasta_ + nome).constData()) != 0 &&
        !CopiarArquivo(caminho, pasta_ + nome))
        return false;
    gravadas_ << nome;
    return true;
}

void PreparoTroca::RemoverFigura(const QString& nome) {
    if (NomeFiguraGravavel(nome)) removidas_ << nome;
}

bool PreparoTroca::Confirmar() {
    if (!Valido() || !Existe(CaminhoLivro()) ||
        !std::all_of(gravadas_.cbegin(), gravadas_.cend(),
                     [&](const QString& nome) { return Descarregar(pasta_ + nome); }) ||
        !GravarNomes(Em(pasta_, kNomes), TextoNomes(gravadas_, removidas_)) ||
        !SincronizarPasta(pasta_))
        return false;
    // The one step that makes the change.
    if (!Renomear(pasta_, PastaConfirmada(pastaAplicacao_))) return false;
    confirmado_ = true;
    // Made, it is better finished now than at the next start: a step that failed is tried
    // once more before the failure is told.
    const auto duasVezes = [](const std::function<bool()>& passo) { return passo() || passo(); };
    return duasVezes([&] { return SincronizarPasta(PastaRestore(pastaAplicacao_)); }) &&
           duasVezes([&] { return ConcluirTroca(pastaAplicacao_); });
}

bool ConcluirTroca(const QString& pastaAplicacao) {
    const QString confirmada = PastaConfirmada(pastaAplicacao);
    if (!PastaReal(PastaRestore(pastaAplicacao)) || !Existe(confirmada)) return true;
    // Only a rename of our own folder makes it; anything else under that name was planted.
    if (!PastaReal(confirmada)) return ::unlink(Nome(confirmada).constData()) == 0;
    if (Existe(Em(confirmada, kNomes)) && !MoverArquivos(pastaAplicacao, confirmada)) return false;
    return GuardarAnterior(pastaAplicacao, confirmada);
}

QString CaminhoLivroAnterior(const QString& pastaAplicacao) {
    return pastaAplicacao + QString::fromUtf16(kNomeArquivoBanco) + QStringLiteral(".anterior");
}

QString PastaFotosAnteriores(const QString& pastaAplicacao) {
    return pastaAplicacao + QStringLiteral("Fotos.anterior/");
}

QList<std::pair<QString, bool>> FigurasAnteriores(const QString& pastaAplicacao) {
    return LerNomes(Em(PastaFotosAnteriores(pastaAplicacao), kNomes));
}

}  // namespace panelora
