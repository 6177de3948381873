#pragma once

#include "livro/EscalaReceita.h"
#include "livro/LivroReceitas.h"
#include "render/ReceitaImpressa.h"

#include <QPagedPaintDevice>

#include <vector>

namespace panelora {

class DesenhoParalelo;

// A stored recipe as it prints, its picture read from Fotos (none when the file is missing
// or unreadable).
ReceitaImpressa ReceitaImpressaGuardada(LivroReceitas& livro, const Receita& receita,
                                        QChar separadorDecimal);

// What a batch needs besides its recipes.
struct DadosLote {
    QString enderecoSite;
    QChar separadorDecimal = u',';
    EscalaPedida escala;  // the servings every recipe prints for
};

// The recipes in the given order, each from page 1 on a new page of the same job, one piece
// (and one step of its progress) per recipe: the book is read on this thread, the pictures
// read, laid out and painted on the printing thread. A recipe deleted meanwhile is left out.
void ImprimirReceitas(DesenhoParalelo& trabalho, LivroReceitas& livro,
                      const std::vector<qint64>& ids, const DadosLote& dados);

// The same on a printer or PDF writer, all on this thread; the job ends on return.
void ImprimirReceitas(QPagedPaintDevice& dispositivo, LivroReceitas& livro,
                      const std::vector<qint64>& ids, const DadosLote& dados);

}  // namespace panelora
