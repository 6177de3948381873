/*
 * Brings the book's folder to a settled state in a fixed order. With the folder lock held, an
 * interrupted exchange of books is finished first and only then are leftover working files swept
 * away, each folder with its own name test. The lock is then released, and the book is opened to
 * settle its pending picture changes.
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
#include <QStringView>

#include <algorithm>
#include <functional>

#include <sqlite3.h>

namespace panelora {
namespace {

// Lists the names before removing, so deletions do not disturb the loop. Hidden and system entries
// and subfolders are offered to `sobra` too; a match still goes through RemoverSeAbandonado.
void RemoverSobras(const QString& pasta, const std::function<bool(const QString&)>& sobra) {
    if (!PastaReal(pasta)) return;
    const QDir dir(pasta);
    for (const QString& nome :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (sobra(nome)) RemoverSeAbandonado(dir.filePath(nome));
}

bool ComecaCom(const QString& nome, std::initializer_list<QStringView> prefixos) {
    return std::any_of(prefixos.begin(), prefixos.end(),
                       [&nome](QStringView prefixo) { return nome.startsWith(prefixo); });
}

// dadosr.lst. and six letters or digits: a book being made beside the book, with its journals.
bool EhLivroEmPreparo(const QString& nome) {
    constexpr QStringView kPrefixo = u"dadosr.lst.";
    constexpr qsizetype kMarca = 6;
    // The shortest name that passes has 17 characters: 11 of prefix and 6 of mark.
    if (!nome.startsWith(kPrefixo) || nome.size() < kPrefixo.size() + kMarca) return false;
    const QStringView marca = QStringView(nome).mid(kPrefixo.size(), kMarca);
    // isLetterOrNumber alone would also take accented letters and other scripts' digits, hence the
    // limit of 128.
    const bool alfanumerica = std::all_of(marca.begin(), marca.end(), [](QChar letra) {
        return letra.unicode() < 128 && letra.isLetterOrNumber();
    });
    // "dadosr.lst.a1B2c3-wal" leaves "-wal" and passes; "dadosr.lst.anterior~" leaves "or~" and
    // fails, so the caller has to name it separately.
    const QStringView resto = QStringView(nome).mid(kPrefixo.size() + kMarca);
    return alfanumerica &&
           (resto.isEmpty() || resto == u"-journal" || resto == u"-wal" || resto == u"-shm");
}

// The working files a backup, a restore or an import leave when killed. The book's own
// journal is not among them: it belongs to the book until the engine has read it.
void RemoverTrabalhosAbandonados(const QString& pastaAplicacao) {
    // The folder names are appended directly, so `pastaAplicacao` must end with a separator.
    RemoverSobras(pastaAplicacao + QStringLiteral("Restore"), [](const QString& nome) {
        return ComecaCom(nome, {u"~temp.rst", u"preparando."});
    });
    RemoverSobras(pastaAplicacao + QStringLiteral("Backup"),
                  [](const QString& nome) { return ComecaCom(nome, {u"~temp.bck"}); });
    // rmdir takes only an empty folder: one that still holds a file stays.
    for (const char16_t* pasta : {u"Restore", u"Backup"})
        QDir(pastaAplicacao).rmdir(QString::fromUtf16(pasta));
    RemoverSobras(pastaAplicacao, [](const QString& nome) {
        return EhLivroEmPreparo(nome) || nome == u"dadosr.lst.anterior~" ||
               nome == u"PacoteReceita.pnl" || EhArquivoTrabalho(nome);
    });
}

}  // namespace

void AcertarPastaLivro(const QString& pastaAplicacao) {
    {
        const TravaPasta trava(pastaAplicacao);
        // Throwing here skips the sweep, so the files of the unfinished exchange are not removed
        // by it.
        if (!ConcluirTroca(pastaAplicacao))
            throw ErroBanco(SQLITE_IOERR,
                            QStringLiteral("Não foi possível concluir a restauração interrompida "
                                           "da cópia de segurança em ") +
                                pastaAplicacao + QStringLiteral("Restore."));
        RemoverTrabalhosAbandonados(pastaAplicacao);
    }
    // Opened only after the exchange is finished, so the pending pictures are read from the book
    // that stays.
    BancoDados banco(pastaAplicacao + QString::fromUtf16(kNomeArquivoBanco));
    ConcluirFigurasPendentes(banco, PastaFotos(pastaAplicacao));
}

}  // namespace panelora
