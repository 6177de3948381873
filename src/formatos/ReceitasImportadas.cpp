/*
 * Lets a picture through only when EhFigura accepts its bytes and Qt can decode them; empty bytes
 * mean no picture and raise no notice.
 */
#include "formatos/ReceitasImportadas.h"

#include "livro/ArquivoFigura.h"

#include <QImage>

namespace panelora {

QByteArray FiguraVerificada(QByteArray bytes, const QString& receita, QStringList& avisos) {
    if (bytes.isEmpty()) return {};
    if (EhFigura(bytes) && !QImage::fromData(bytes).isNull()) return bytes;
    avisos << QStringLiteral("A foto da receita \"%1\" não é uma imagem e ficou de fora.")
                  .arg(receita);
    return {};
}

}  // namespace panelora
