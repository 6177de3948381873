#pragma once

#include "livro/BancoDados.h"
#include "livro/EsquemaBanco.h"

#include <QDir>
#include <QTemporaryDir>

namespace panelora::teste {

// A temporary folder's name pattern, in memory when the machine offers it: a killed process
// loses nothing the kernel holds, so a kill test needs no disk, and its many flushes cost
// nothing.
inline QString ModeloPastaMemoria() {
    return QDir(QStringLiteral("/dev/shm")).exists()
               ? QStringLiteral("/dev/shm/panelora-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/panelora-XXXXXX");
}

// A fresh program folder with an empty recipe book, removed with the test.
class PastaTeste {
  public:
    PastaTeste() { CriarBancoSeAusente(CaminhoBanco()); }

    QString Caminho() const { return pasta_.path() + u'/'; }
    QString CaminhoBanco() const { return Caminho() + QString::fromUtf16(kNomeArquivoBanco); }

  private:
    QTemporaryDir pasta_;
};

}  // namespace panelora::teste
