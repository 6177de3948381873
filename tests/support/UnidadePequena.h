#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

namespace panelora::teste {

// A folder on a small file system of its own (a tmpfs, which needs root), gone with the
// test: a full disk where the test wants one.
class UnidadePequena {
  public:
    explicit UnidadePequena(const char* tamanho = "128k") {
        const QByteArray opcoes = QByteArray("size=") + tamanho;
        montada_ =
            ::geteuid() == 0 && ::mount("tmpfs", QFile::encodeName(pasta_.path()).constData(),
                                        "tmpfs", 0, opcoes.constData()) == 0;
    }
    ~UnidadePequena() {
        if (montada_) ::umount2(QFile::encodeName(pasta_.path()).constData(), MNT_DETACH);
    }
    UnidadePequena(const UnidadePequena&) = delete;
    UnidadePequena& operator=(const UnidadePequena&) = delete;

    bool Montada() const { return montada_; }
    QString Pasta() const { return pasta_.path() + u'/'; }
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }
    QStringList Arquivos() const {
        return QDir(pasta_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

  private:
    QTemporaryDir pasta_;
    bool montada_ = false;
};

}  // namespace panelora::teste
