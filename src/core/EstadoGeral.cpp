/*
 * Builds the shared state, appending the book's name directly to `caminho`, which must therefore
 * already end with "/".
 */
#include "core/EstadoGeral.h"

#include "core/Ampulheta.h"
#include "core/EsquemaBanco.h"

namespace panelora {

EstadoGeral::EstadoGeral(const QString& caminho, QChar separadorDecimal)
    : caminhoAplicacao(caminho),
      banco(caminho + QString::fromUtf16(kNomeArquivoBanco), AvisoOcupadoAmpulheta),
      strSeparadorDecimal(separadorDecimal) {}

}  // namespace panelora
