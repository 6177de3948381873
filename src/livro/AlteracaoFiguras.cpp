#include "livro/AlteracaoFiguras.h"

#include "livro/ArquivoFigura.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/ErroBanco.h"
#include "livro/Progresso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panelora {
namespace {

constexpr char16_t kSufixoNovo[] = u"novo";
constexpr char16_t kSufixoRemovido[] = u"apagar";

QString PastaPendentes(const QString& pastaFotos) {
    return pastaFotos + QStringLiteral(".pendentes/");
}

// Replaces `destino` in one step, as the system's rename does (Qt's refuses an existing
// target).
bool Renomear(const QString& origem, const QString& destino) {
    return std::rename(QFile::encodeName(origem).constData(),
                       QFile::encodeName(destino).constData()) == 0;
}

// Fotos and its pending folder, both real folders inside the book folder; a link there
// would carry the book's pictures, or what replaces them, outside it.
QString PastaPendentesSegura(const QString& pastaFotos) {
    const QString fotos = QDir::cleanPath(pastaFotos);
    const std::optional<QString> pasta = PastaDeTrabalho(
        QFileInfo(fotos).path(), QFileInfo(fotos).fileName() + QStringLiteral("/.pendentes"));
    if (!pasta) throw ErroBanco(SQLITE_CANTOPEN, TextoPastaInsegura(PastaPendentes(pastaFotos)));
    return *pasta;
}

bool ArquivoComum(const QString& caminho) {
    struct stat estado {};
    return ::lstat(QFile::encodeName(caminho).constData(), &estado) == 0 && S_ISREG(estado.st_mode);
}

// Gone when nothing waits in it, so a start finds no folder and has nothing to finish.
void RemoverPastaVazia(const QString& pastaFotos) {
    QDir().rmdir(PastaPendentes(pastaFotos));
}

void EscreverGeracao(BancoDados& banco, int geracao) {
    // A pragma takes no bound value; the number is ours.
    banco.ExecutarSQL(QStringLiteral("PRAGMA user_version = ") + QString::number(geracao));
}

// Finishes the staged changes of committed generations and undoes the others. Run under the
// write lock, so another copy's transaction is either done or not begun.
void AcertarPendentes(const QString& pastaFotos, int confirmada) {
    const QDir pendentes(PastaPendentes(pastaFotos));
    // Planted, not made by us: what it points at is none of the book's business.
    if (QFileInfo(pendentes.path()).isSymLink()) {
        QFile::remove(pendentes.path());
        return;
    }
    if (!pendentes.exists()) return;
    static const QRegularExpression kNome(QStringLiteral("^(.+)\\.(\\d+)\\.(novo|apagar)$"));
    for (const QString& arquivo : pendentes.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch partes = kNome.match(arquivo);
        if (!partes.hasMatch()) continue;
        const QString provisorio = pendentes.filePath(arquivo);
        const QString final = CaminhoNaPasta(pastaFotos, partes.captured(1));
        // Only what we staged is a regular file; a link planted there never becomes a picture.
        if (!ArquivoComum(provisorio)) {
            QFile::remove(provisorio);
            continue;
        }
        const bool feita = partes.captured(2).toLongLong() <= confirmada;
        const bool novo = partes.captured(3) == kSufixoNovo;
        if (final.isEmpty() || novo != feita)
            QFile::remove(provisorio);
        else
            Renomear(provisorio, final);
    }
    RemoverPastaVazia(pastaFotos);
}

}  // namespace

int LerGeracao(BancoDados& banco) {
    return banco.AbrirRecordset(QStringLiteral("PRAGMA user_version")).Campo(0).toInt();
}

AlteracaoFiguras::AlteracaoFiguras(BancoDados& banco, QString pastaFotos)
    : pastaFotos_(std::move(pastaFotos)), geracao_(LerGeracao(banco) + 1) {
    // A crashed transaction's number was rolled back with it and is about to be ours: its
    // staged files must go before ours take the same mark.
    AcertarPendentes(pastaFotos_, geracao_ - 1);
    EscreverGeracao(banco, geracao_);
}

AlteracaoFiguras::~AlteracaoFiguras() {
    if (!confirmada_) Desfazer();
}

QString AlteracaoFiguras::Provisorio(const QString& nome, const char16_t* sufixo) const {
    return PastaPendentesSegura(pastaFotos_) + nome + u'.' + QString::number(geracao_) + u'.' +
           QString::fromUtf16(sufixo);
}

bool AlteracaoFiguras::Substituir(const QString& nome, const QString& origem) {
    QFile arquivo(origem);
    if (!arquivo.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = arquivo.readAll();
    return arquivo.error() == QFileDevice::NoError && Gravar(nome, bytes);
}

bool AlteracaoFiguras::Gravar(const QString& nome, QByteArrayView bytes) {
    const QString final = CaminhoNaPasta(pastaFotos_, nome);
    if (final.isEmpty()) return false;
    const QString provisorio = Provisorio(nome, kSufixoNovo);
    // Its staged name is its own, so it is written in place; a crash before the commit
    // leaves a generation the next start undoes.
    QFile arquivo;
    if (!arquivo.open(CriarArquivoNovo(provisorio), QIODevice::WriteOnly,
                      QFileDevice::AutoCloseHandle) ||
        arquivo.write(bytes.data(), bytes.size()) != bytes.size() || !arquivo.flush()) {
        arquivo.close();
        QFile::remove(provisorio);
        throw ErroBanco(SQLITE_FULL, QStringLiteral("Não foi possível gravar a figura %1 no "
                                                    "disco. Nada foi alterado.")
                                         .arg(nome));
    }
    // The disk starts on it now; Confirmar waits for it with the others, one wait instead
    // of one per picture.
    ::sync_file_range(arquivo.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    const std::lock_guard<std::mutex> vez(passosEmUso_);
    passos_.push_back({final, provisorio, true});
    return true;
}

void AlteracaoFiguras::Remover(const QString& nome) {
    const QString final = CaminhoNaPasta(pastaFotos_, nome);
    if (final.isEmpty() || !QFileInfo::exists(final)) return;
    const QString provisorio = Provisorio(nome, kSufixoRemovido);
    if (!Renomear(final, provisorio)) return;
    const std::lock_guard<std::mutex> vez(passosEmUso_);
    passos_.push_back({final, provisorio, false});
}

bool AlteracaoFiguras::Existe(const QString& nome) const {
    const QString caminho = CaminhoNaPasta(pastaFotos_, nome);
    return !caminho.isEmpty() && QFileInfo::exists(caminho);
}

void AlteracaoFiguras::GravarNoDisco() const {
    for (const Passo& passo : passos_) {
        if (!passo.novo) continue;
        QFile arquivo(passo.provisorio);
        if (!arquivo.open(QIODevice::ReadOnly) || ::fdatasync(arquivo.handle()) != 0)
            throw ErroBanco(SQLITE_IOERR_FSYNC,
                            QStringLiteral("Não foi possível gravar no disco a figura ") +
                                QFileInfo(passo.final).fileName() + u'.');
    }
}

void AlteracaoFiguras::Confirmar(Transacao& transacao, Progresso* progresso) {
    if (progresso)
        ExecutarMantendo([this] { GravarNoDisco(); }, progresso);
    else
        GravarNoDisco();
    transacao.Confirmar();
    confirmada_ = true;
    // Renames are quick, and nothing may interrupt them once the commit is made.
    for (const Passo& passo : passos_)
        passo.novo ? Renomear(passo.provisorio, passo.final) : QFile::remove(passo.provisorio);
    RemoverPastaVazia(pastaFotos_);
}

void AlteracaoFiguras::Desfazer() {
    for (auto passo = passos_.rbegin(); passo != passos_.rend(); ++passo)
        passo->novo ? QFile::remove(passo->provisorio) : Renomear(passo->provisorio, passo->final);
    RemoverPastaVazia(pastaFotos_);
}

void ConcluirFigurasPendentes(BancoDados& banco, const QString& pastaFotos) {
    if (!QDir(PastaPendentes(pastaFotos)).exists()) return;
    Transacao transacao(banco);
    AcertarPendentes(pastaFotos, LerGeracao(banco));
    transacao.Confirmar();
}

}  // namespace panelora
