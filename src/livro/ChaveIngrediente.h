#pragma once

#include <QString>

namespace panelora {

// What two names of one ingredient share whatever their case, accents, blanks or plural:
// "Ovos", "ovo" and "OVOS" give one key, "Limões" and "limão" another.
QString ChaveIngrediente(const QString& nome);

}  // namespace panelora
