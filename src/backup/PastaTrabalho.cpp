/*
 * Tells working files in use from abandoned ones by means of flock. A lock belongs to the open
 * descriptor and goes when that is closed, even by the death of its process. Whoever uses a
 * working file must therefore keep it locked through TravarTrabalho, or RemoverSeAbandonado will
 * delete it. TravaPasta locks the application folder for as long as the object lives.
 */
#include "backup/PastaTrabalho.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panelora {

bool PastaReal(const QString& caminho) {
    // With a closing slash lstat would follow a link to a folder.
    const QString semBarra = caminho.endsWith(u'/') ? caminho.chopped(1) : caminho;
    struct stat estado {};
    return ::lstat(QFile::encodeName(semBarra).constData(), &estado) == 0 &&
           S_ISDIR(estado.st_mode);
}

bool TravarTrabalho(int descritor) {
    // LOCK_NB makes a lock held elsewhere an immediate false instead of a wait.
    return ::flock(descritor, LOCK_EX | LOCK_NB) == 0;
}

void RemoverSeAbandonado(const QString& caminho) {
    const QByteArray nome = QFile::encodeName(caminho);
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps a named pipe from blocking the
    // open.
    const int descritor = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descritor < 0) {
        // A link planted under a working name goes; what it points at stays.
        if (errno == ELOOP) ::unlink(nome.constData());
        return;
    }
    struct stat estado {};
    if (TravarTrabalho(descritor) && ::fstat(descritor, &estado) == 0) {
        if (S_ISDIR(estado.st_mode))
            QDir(caminho).removeRecursively();
        else
            ::unlink(nome.constData());
    }
    ::close(descritor);
}

TravaPasta::TravaPasta(const QString& pastaAplicacao)
    : descritor_(::open(QFile::encodeName(pastaAplicacao).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Without LOCK_NB this waits until another holder lets go.
    if (descritor_ >= 0) ::flock(descritor_, LOCK_EX);
}

TravaPasta::~TravaPasta() {
    if (descritor_ >= 0) ::close(descritor_);
}

}  // namespace panelora
