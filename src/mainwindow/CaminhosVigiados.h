#pragma once

#include <QString>
#include <QStringList>

namespace panelora {

// What a watch on a sync folder covers: the folder (a recipe folder made, renamed or
// removed), each recipe folder (a file replaced by renaming, as sync services write) and its
// recipe.json (a file rewritten in place, as some editors save). Hidden entries are the
// services' markers, partial downloads and the trash, none of them a recipe.
QStringList CaminhosVigiados(const QString& pasta);

}  // namespace panelora
