#pragma once

#include <QString>

#include <optional>

namespace panelora {

// Preparation times between the book's words ("1 hora e 20 minutos") and ISO 8601
// durations ("PT1H20M"), as schema.org writes them.

// The minutes of an ISO 8601 duration ("PT1H20M", "P0DT90M", "PT45M30S"); absent when it is
// none or holds years or months, which no recipe takes.
std::optional<qint64> MinutosDuracaoIso(const QString& duracao);

// "1 hora e 20 minutos", "45 minutos", "2 dias e 3 horas"; empty for no minutes.
QString TextoMinutos(qint64 minutos);

// The minutes a cook's text says: "1 hora e 20 minutos", "40 min", "1h30", "2 horas",
// "90 minutos", or an ISO duration. Absent when it says something else.
std::optional<qint64> MinutosTexto(const QString& texto);

// "PT1H20M" for 80 minutes.
QString DuracaoIso(qint64 minutos);

}  // namespace panelora
