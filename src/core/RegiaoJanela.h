#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <vector>

namespace panelora {

struct ControleJanela {
    QString nome;
    QRect retangulo;  // in the window's client coordinates, pixels
};

// The window's outline: its frame plus the union of the rectangles of its own top-level
// controls, leaving out the ones that are never drawn.
QRegion RegiaoJanela(QSize externo, QSize interno, const std::vector<ControleJanela>& controles);

}  // namespace panelora
