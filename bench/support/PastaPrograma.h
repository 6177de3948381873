#pragma once

#include "livro/EsquemaBanco.h"
#include "support/Medicao.h"

#include <QString>
#include <QTemporaryDir>

namespace panelora::bench {

// A program folder of the benchmark's own, removed at the end, for the book it measures.
class PastaPrograma {
  public:
    PastaPrograma() {
        if (!pasta_.isValid()) Falhar(QStringLiteral("no temporary folder"));
    }
    // Ends with "/", as the main window takes it.
    QString Caminho() const { return pasta_.path() + u'/'; }
    QString Livro() const { return Caminho() + QString::fromUtf16(kNomeArquivoBanco); }

  private:
    QTemporaryDir pasta_;
};

}  // namespace panelora::bench
