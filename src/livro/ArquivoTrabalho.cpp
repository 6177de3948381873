/*
 * Writes files so that a name shows either its earlier content or the complete new one. An
 * ArquivoTrabalho creates a randomly named neighbour, takes the bytes through a device on its
 * descriptor, and on Confirmar flushes, syncs, closes and renames it. Two fields carry its state:
 * a descriptor of zero or more means it can be written, and a non-empty provisional name means
 * there is still a file to unlink. After Confirmar or Descartar it is closed for good and further
 * writes return false. The free functions create scratch files and check folders under the same
 * distrust of links.
 */
#include "livro/ArquivoTrabalho.h"

#include "livro/SaidaDescritor.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panelora {
namespace {

QByteArray Nativo(const QString& caminho) {
    return QFile::encodeName(caminho);
}

constexpr char16_t kMarca[] = u".trabalho-";

QString SufixoAleatorio() {
    constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString sufixo;
    // sizeof counts the closing null, so taking 1 off leaves 62 characters; bounded excludes its
    // limit, giving indexes 0 to 61.
    for (int i = 0; i < 12; ++i)
        sufixo +=
            QLatin1Char(kLetras[QRandomGenerator::system()->bounded(int(sizeof kLetras) - 1)]);
    return sufixo;
}

// Hidden and marked, so a leftover of a killed run is told from the user's files.
QString NomeProvisorio(const QString& final) {
    // "/livro/a.img" becomes "/livro/.a.img.trabalho-" plus twelve random characters. Staying in
    // the same folder matters because rename cannot cross file systems.
    const QFileInfo info(final);
    return info.path() + QStringLiteral("/.") + info.fileName() + QString::fromUtf16(kMarca) +
           SufixoAleatorio();
}

int CriarExclusivo(const QString& caminho) {
    int descritor;
    do {
        // O_EXCL refuses a name that already exists, even a link that leads nowhere, and reports
        // EEXIST, which the callers test for. A call interrupted by a signal is simply repeated.
        descritor = ::open(Nativo(caminho).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (descritor < 0 && errno == EINTR);
    return descritor;
}

bool PastaReal(const QString& caminho) {
    struct stat estado {};
    // lstat describes the link itself where stat would describe its target, so a link to a folder
    // gives false here.
    return ::lstat(Nativo(caminho).constData(), &estado) == 0 && S_ISDIR(estado.st_mode);
}

}  // namespace

ArquivoTrabalho::ArquivoTrabalho(QString final) : final_(std::move(final)) {
    // A clash with a name that exists is only a link or a leftover: another name, never it.
    for (int tentativa = 0; tentativa < 8 && descritor_ < 0; ++tentativa) {
        provisorio_ = NomeProvisorio(final_);
        descritor_ = CriarExclusivo(provisorio_);
        // Only a name clash is worth another try; a missing folder or a full disk would fail the
        // same way with any name.
        if (descritor_ < 0 && errno != EEXIST) break;
    }
    if (descritor_ < 0) {
        Descartar();
        return;
    }
    dispositivo_ = std::make_unique<SaidaDescritor>(descritor_);
    dispositivo_->open(QIODevice::WriteOnly);
}

ArquivoTrabalho::~ArquivoTrabalho() {
    Descartar();
}

QIODevice& ArquivoTrabalho::Dispositivo() {
    // Valid only while Aberto() is true: before a successful creation and after Confirmar or
    // Descartar there is no device to refer to.
    return *dispositivo_;
}

bool ArquivoTrabalho::Escrever(QByteArrayView bytes) {
    return Aberto() && dispositivo_->write(bytes.data(), bytes.size()) == bytes.size();
}

bool ArquivoTrabalho::Confirmar() {
    if (!Aberto()) return false;
    // Each call stands before "&& certo", so the sync and the close still run after an earlier
    // failure while the failure is kept. The device is dropped before the descriptor it writes to
    // is closed.
    bool certo = dispositivo_->Descarregar();
    dispositivo_.reset();
    certo = ::fsync(descritor_) == 0 && certo;
    certo = ::close(descritor_) == 0 && certo;
    // Forgotten even when close reported an error, so that Descartar does not close the same
    // number again, which may by then belong to another file.
    descritor_ = -1;
    if (certo && std::rename(Nativo(provisorio_).constData(), Nativo(final_).constData()) == 0) {
        // The provisional name is gone after the rename; clearing it leaves the destructor nothing
        // to unlink.
        provisorio_.clear();
        return true;
    }
    Descartar();
    return false;
}

bool ArquivoTrabalho::Descarregar() {
    return Aberto() && dispositivo_->Descarregar();
}

void ArquivoTrabalho::Descartar() {
    // Each part is cleared once released, so a second call, such as the destructor's after a
    // failed Confirmar, does nothing.
    dispositivo_.reset();
    if (descritor_ >= 0) ::close(descritor_);
    descritor_ = -1;
    if (!provisorio_.isEmpty()) ::unlink(Nativo(provisorio_).constData());
    provisorio_.clear();
}

int CriarArquivoNovo(const QString& caminho) {
    int descritor = CriarExclusivo(caminho);
    // Removing a link removes the link alone; one planted again at once fails us.
    if (descritor < 0 && errno == EEXIST && ::unlink(Nativo(caminho).constData()) == 0)
        descritor = CriarExclusivo(caminho);
    return descritor;
}

bool AbrirArquivoRascunho(QFile& arquivo, const QString& pasta) {
    int descritor = ::open(Nativo(pasta).constData(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
    if (descritor < 0) {
        // A file system without unnamed files: a name nobody guesses, dropped at once.
        const QString caminho =
            QDir(pasta).filePath(QStringLiteral(".rascunho-") + SufixoAleatorio());
        descritor = ::open(Nativo(caminho).constData(),
                           O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descritor >= 0) ::unlink(Nativo(caminho).constData());
    }
    if (descritor < 0) return false;
    // With AutoCloseHandle the QFile owns the descriptor once it opens; when it does not open, the
    // descriptor is still ours to close.
    if (arquivo.open(descritor, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) return true;
    ::close(descritor);
    return false;
}

bool EhArquivoTrabalho(const QString& nomeArquivo) {
    return nomeArquivo.startsWith(u'.') && nomeArquivo.contains(QString::fromUtf16(kMarca));
}

bool GravarArquivoTrabalho(const QString& final, QByteArrayView bytes) {
    ArquivoTrabalho arquivo(final);
    return arquivo.Escrever(bytes) && arquivo.Confirmar();
}

std::optional<QString> PastaDeTrabalho(const QString& pastaLivro, const QString& relativa) {
    QString caminho = QDir::cleanPath(pastaLivro);
    // Part by part, each made or found without following a link: mkdir never does, and
    // lstat tells a link from a folder.
    for (const QString& parte : relativa.split(u'/', Qt::SkipEmptyParts)) {
        if (parte == u"." || parte == u"..") return std::nullopt;
        caminho += u'/' + parte;
        // EEXIST only says that something has the name, perhaps a file or a link; the check that
        // follows decides whether it is a folder.
        if (::mkdir(Nativo(caminho).constData(), 0755) != 0 && errno != EEXIST) return std::nullopt;
        if (!PastaReal(caminho)) return std::nullopt;
    }
    return caminho + u'/';
}

QString TextoPastaInsegura(const QString& pasta) {
    return QStringLiteral(
               "A pasta %1 não é uma pasta comum dentro da pasta do Panelora. "
               "Nada foi gravado.")
        .arg(QDir::toNativeSeparators(pasta));
}

}  // namespace panelora
