#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

namespace panelora {

// A JSON-LD block as real pages write it: wrapped in an HTML comment or CDATA, raw line
// breaks and control characters inside strings, escapes JSON lacks ("\'"), trailing commas,
// a closing semicolon. Absent when it is still not JSON, or nests deeper than QJsonDocument
// reads.
std::optional<QJsonValue> LerJsonTolerante(QByteArray texto);

}  // namespace panelora
