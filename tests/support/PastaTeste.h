#pragma once

#include "livro/BancoDados.h"
#include "livro/EsquemaBanco.h"

#include <QDir>
#include <QTemporaryDir>

namespace panelora::teste {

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
