#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>

namespace panelora {

class SuperficieDesenho;

// An A4 PDF file whose pages `desenhar` draws, written beside `arquivo` and renamed into
// place once the document is complete. False when it could not be written; the old file,
// if any, is then left as it was.
bool GravarPdf(const QString& arquivo, QPageLayout::Orientation orientacao,
               const std::function<void(QPagedPaintDevice&)>& desenhar);

// The same with the print options a queue would apply itself: the whole document `copias`
// times, one after the other, and in shades of grey unless `colorido`.
bool GravarPdf(const QString& arquivo, QPageLayout::Orientation orientacao, int copias,
               bool colorido, const std::function<void(SuperficieDesenho&)>& desenhar);

}  // namespace panelora
