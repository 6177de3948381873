#pragma once

#include "livro/BancoDados.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace panelora {

// A stored recipe as the sync compares it: a hash of its row (every column but its id and its
// picture's name) and its ingredient lines in order, and what it needs to tell the rest.
struct LinhasLivro {
    QByteArray hashLinhas;
    QString nome;
    QString figura;  // the picture's name in Fotos, empty for none
};

// Every recipe's, read in two passes over the tables whatever the book's size; or only
// recipe `id`'s.
QHash<qint64, LinhasLivro> LerLinhasLivro(BancoDados& banco, std::optional<qint64> id = {});

// The book's side of a recipe: its rows' hash with its picture's.
QByteArray HashLivro(const QByteArray& hashLinhas, const QByteArray& hashFigura);

}  // namespace panelora
