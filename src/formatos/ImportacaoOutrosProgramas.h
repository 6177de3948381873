#pragma once

#include "formatos/ReceitasImportadas.h"

#include <QString>

#include <optional>

namespace panelora {

// The recipes of an input written by another program, told apart by its content, not its
// name: a MealMaster file (in `codificacao`, an iconv name, or detected when empty), a
// Paprika export, a Nextcloud Cookbook folder or a zip of such folders. Absent when the
// input is none of these (a web page, an address).
std::optional<ReceitasImportadas> LerOutroPrograma(const QString& entrada,
                                                   const QString& codificacao);

}  // namespace panelora
