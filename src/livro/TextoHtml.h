#pragma once

#include <QString>
#include <QStringList>

namespace panelora {

// Texts that come from web pages and the programs that copy them: HTML tags, character
// references (sometimes escaped twice), stray control characters.

// The text's character references read ("&amp;", "&#39;", "&ccedil;"), twice-escaped ones
// too; an unknown name is kept as written.
QString DecodificarEntidades(QString texto);

// The text as lines: references read, tags dropped (a paragraph, a line break or a list
// item ends a line), spaces collapsed, control characters gone, empty lines left out.
QStringList LinhasTextoHtml(const QString& texto);

// The same on one line, the lines joined by a space.
QString TextoHtmlEmLinha(const QString& texto);

}  // namespace panelora
