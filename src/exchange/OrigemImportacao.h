#pragma once

#include "livro/LivroReceitas.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace panelora {

class Progresso;

// What the import window lists and stores: a package's recipes, or those read from another
// program's file.
class OrigemImportacao {
  public:
    virtual ~OrigemImportacao() = default;

    // One name per recipe, in the order the rows show them.
    virtual QStringList Nomes() const = 0;
    // Stores the recipes whose rows are marked in one transaction; a name the book holds
    // already, letter case aside, comes in only when `aceitarDuplicada` says so. Returns what
    // the cook is told afterwards.
    virtual QString Importar(LivroReceitas& livro, const std::vector<bool>& marcadas,
                             const std::function<bool(const QString& nome)>& aceitarDuplicada,
                             const QDate& hoje, Progresso* progresso) = 0;
};

}  // namespace panelora
