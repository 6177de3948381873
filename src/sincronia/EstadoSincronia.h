#pragma once

#include "livro/BancoDados.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace panelora {

// What the sync remembers of one recipe and its folder, in the book's own tables (the
// recipes' tables keep their layout).
struct ParSincronia {
    qint64 id = 0;           // the recipe in the book
    QString pasta;           // its folder's name in the sync folder
    QByteArray hashLivro;    // the book's side as last synced
    QByteArray hashPasta;    // the folder's side as last synced
    QByteArray chavePasta;   // the folder's files as they were when hashPasta was read; empty
                             // when they are to be read again
    QByteArray chaveFigura;  // the same for the book's picture file and hashFigura
    QByteArray hashFigura;
};

// The tables made when the book has none yet.
void PrepararTabelasSincronia(BancoDados& banco);

// The folder the pairs belong to; empty when none.
QString PastaLembrada(BancoDados& banco);
// Remembers `pasta`. Pairs made with another folder name that folder's contents, so they go.
void LembrarPasta(BancoDados& banco, const QString& pasta);

std::vector<ParSincronia> LerPares(BancoDados& banco);
// Stores `par`, replacing what paired its recipe or its folder before.
void GravarPar(BancoDados& banco, const ParSincronia& par);
void RemoverPar(BancoDados& banco, qint64 id);
// What was read of the files again, for a pair otherwise unchanged.
void GravarChaves(BancoDados& banco, const ParSincronia& par);

}  // namespace panelora
