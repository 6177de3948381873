#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>

namespace panelora {

class DesenhoParalelo;
class Progresso;

// An A4 PDF file whose pages `desenhar` draws, written beside `arquivo` and renamed into
// place once the document is complete. False when it could not be written; the old file,
// if any, is then left as it was.
bool GravarPdf(const QString& arquivo, QPageLayout::Orientation orientacao,
               const std::function<void(QPagedPaintDevice&)>& desenhar);

// The same drawn on a printing thread (DesenhoParalelo), with the print options a queue
// would apply itself: the document that `documento` hands over, `copias` times one after
// the other, in shades of grey unless `colorido`. `progresso` gets a step per piece drawn
// and keeps the window painted until the file is in place.
bool GravarPdf(const QString& arquivo, QPageLayout::Orientation orientacao, int copias,
               bool colorido, const std::function<void(DesenhoParalelo&)>& documento,
               Progresso* progresso);

}  // namespace panelora
