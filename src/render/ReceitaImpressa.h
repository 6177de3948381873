#pragma once

#include "livro/LinhaIngrediente.h"
#include "livro/Receita.h"

#include <QImage>
#include <QString>

#include <vector>

namespace panelora {

// A recipe as the page and the printed sheet draw it: every value as text, an empty value
// leaves its row out. The book and the editor fill it by different rules.
struct ReceitaImpressa {
    QString nome;
    QString origem;
    QString tipo;
    QString preparo;
    QString porcoes;
    QString calorias;
    QString sufixoCalorias;  // " por Porção", " por Receita" or empty
    QString modo;            // lines end in CR LF
    QString observacao;
    std::vector<QString> ingredientes;
    QImage figura;  // null for none
    // Only a recipe typed here (type 0) may be opened for changing; a null type may not.
    bool alteravel = false;
};

// From the book: a zero servings or calories value is no value.
ReceitaImpressa ReceitaImpressaDoLivro(const Receita& receita, const QImage& figura,
                                       QChar separadorDecimal);

// The stored line: each present part trimmed and followed by one space, then the name.
QString LinhaIngredienteLivro(const LinhaIngrediente& linha);
// The editor's line: the quantity's space stays even without a quantity.
QString LinhaIngredienteEditor(const LinhaIngrediente& linha);

// " por Porção" for "P", " por Receita" for "R", else empty.
QString SufixoCalorias(const QString& tipoCalorias);

// "4 porções", "1 porção"; the integer part of the number decides, so "1,5" is singular.
QString TextoPorcoes(const QString& porcoes);

// Every CR LF pair at the end of the text goes; the ones inside stay.
void RemoveEnter(QString& TextoImpressao);

}  // namespace panelora
