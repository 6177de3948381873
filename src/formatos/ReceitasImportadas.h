#pragma once

#include "livro/Receita.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace panelora {

// A recipe from another program's file, with its picture checked.
struct ReceitaImportada {
    Receita receita;
    QByteArray figura;  // a BMP, JPEG, GIF or PNG picture; empty for none
};

// What one input gave: its recipes, what was cut or refused (in the cook's words), and why
// it gave nothing when it did not.
struct ReceitasImportadas {
    std::vector<ReceitaImportada> receitas;
    QStringList avisos;
    QString erro;
};

// The picture's bytes when they are one the book shows; else none, with a notice.
QByteArray FiguraVerificada(QByteArray bytes, const QString& receita, QStringList& avisos);

}  // namespace panelora
