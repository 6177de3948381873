/*
 * Brings the book's folder to a settled state in a fixed order: finish an interrupted swap, delete
 * abandoned working files, then open the book and settle its pending pictures. The folder path
 * must end in a separator, because names are appended to it directly.
 */
#include "backup/AcertoPastaLivro.h"

#include "backup/PastaTrabalho.h"
#include "backup/TrocaLivro.h"
#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/BancoDados.h"
#include "livro/ErroBanco.h"
#include "livro/EsquemaBanco.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

#include <sqlite3.h>

namespace panelora {
namespace {

void RemoverSobras(const QString& pasta, const std::function<bool(const QString&)>& sobra) {
    if (!PastaReal(pasta)) return;
    const QDir dir(pasta);
    for (const QString& nome :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (sobra(nome)) RemoverSeAbandonado(dir.filePath(nome));
}

// The returned function keeps a reference to the expression, which must outlive it; the static
// ones below do.
std::function<bool(const QString&)> Casa(const QRegularExpression& nomes) {
    return [&nomes](const QString& nome) { return nomes.match(nome).hasMatch(); };
}

// The working files a backup, a restore or an import leave when killed. The book's own
// journal is not among them: it belongs to the book until the engine has read it.
void RemoverTrabalhosAbandonados(const QString& pastaAplicacao) {
    static const QRegularExpression kRestore(QStringLiteral("^(~temp\\.rst.*|preparando\\..*)$"));
    static const QRegularExpression kBackup(QStringLiteral("^~temp\\.bck.*$"));
    // Matches "dadosr.lst.Ab12Cd-journal", a working copy's journal, but not "dadosr.lst-journal",
    // the book's own.
    static const QRegularExpression kPasta(QStringLiteral(
        "^(dadosr\\.lst\\.[A-Za-z0-9]{6}(-journal|-wal|-shm)?|dadosr\\.lst\\.anterior~|"
        "PacoteReceita\\.pnl)$"));
    for (const auto& [pasta, nomes] : {std::pair{QStringLiteral("Restore"), &kRestore},
                                       std::pair{QStringLiteral("Backup"), &kBackup}}) {
        RemoverSobras(pastaAplicacao + pasta, Casa(*nomes));
        // Succeeds only on an empty folder, so one that still holds a file stays.
        QDir(pastaAplicacao).rmdir(pasta);
    }
    RemoverSobras(pastaAplicacao, [](const QString& nome) {
        return kPasta.match(nome).hasMatch() || EhArquivoTrabalho(nome);
    });
}

}  // namespace

void AcertarPastaLivro(const QString& pastaAplicacao) {
    {
        // Held for this block only, and released before the book is opened below.
        const TravaPasta trava(pastaAplicacao);
        // Comes before the cleaning: when it fails, the exception leaves every working file where
        // it was.
        if (!ConcluirTroca(pastaAplicacao))
            throw ErroBanco(SQLITE_IOERR,
                            QStringLiteral("Não foi possível concluir a restauração interrompida "
                                           "da cópia de segurança em ") +
                                pastaAplicacao + QStringLiteral("Restore."));
        RemoverTrabalhosAbandonados(pastaAplicacao);
    }
    // Opened only now, so the pictures are settled against the book that the finished swap left in
    // place.
    BancoDados banco(pastaAplicacao + QString::fromUtf16(kNomeArquivoBanco));
    ConcluirFigurasPendentes(banco, PastaFotos(pastaAplicacao));
}

}  // namespace panelora
