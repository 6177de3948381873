#pragma once

#include "livro/BancoDados.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace panelora {

// Appends a value so that no two lists of values give the same bytes.
void AcrescentarValor(QByteArray& texto, QByteArrayView valor);

// A stored recipe as a sync compares it: a hash of its row (every column but its id and its
// picture's name) and its ingredient lines in order, and what it needs to tell the rest.
struct LinhasLivro {
    QByteArray hashLinhas;
    QString nome;
    QString figura;  // the picture's name in Fotos, empty for none
};

// Every recipe's, read in two passes over the tables whatever the book's size; or only
// recipe `id`'s.
QHash<qint64, LinhasLivro> LerLinhasLivro(BancoDados& banco, std::optional<qint64> id = {});

}  // namespace panelora
