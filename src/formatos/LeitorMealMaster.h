#pragma once

#include "livro/Receita.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <vector>

namespace panelora {

// Whether the bytes start a MealMaster file: a recipe header line ("MMMMM----- Recipe via
// Meal-Master" or "---------- Recipe via Meal-Master") among its first lines.
bool PareceMealMaster(QByteArrayView inicio);

struct ReceitasMealMaster {
    std::vector<Receita> receitas;
    QStringList avisos;  // recipes refused or cut, in the cook's words
};

// Every recipe of a MealMaster file, read line by line in `codificacao` (an iconv name;
// empty to detect it from the file's start). Header fields, one- and two-column ingredient
// blocks with their continuation lines and section headers, then the method. A recipe
// without its end marker ends at the next header or the end of the file; one that grows past
// the book's bounds is cut with a notice, so an endless file costs bounded memory.
ReceitasMealMaster LerMealMaster(QIODevice& arquivo, const QString& codificacao = {});

}  // namespace panelora
