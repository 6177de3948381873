#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace panelora {

// The faces to ask for in place of `familia`: the design's Verdana comes after faces a Linux
// desktop has, so the lookup matches at once instead of searching fontconfig for a stand-in
// (where Verdana is installed, the stand-in still looks the same). Other names stay alone.
QStringList FamiliasFonte(const QString& familia);

// The window's text: Verdana of `pontos` points, as FamiliasFonte asks for it.
QFont FonteVerdana(int pontos, bool negrito = false);

}  // namespace panelora
