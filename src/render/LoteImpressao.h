#pragma once

#include "livro/EscalaReceita.h"
#include "livro/LivroReceitas.h"
#include "render/ReceitaImpressa.h"
#include "render/SuperficieDesenho.h"

#include <QPagedPaintDevice>

#include <optional>
#include <vector>

namespace panelora {

class Progresso;

// A stored recipe as it prints, its picture read from Fotos (none when the file is missing
// or unreadable).
ReceitaImpressa ReceitaImpressaGuardada(LivroReceitas& livro, const Receita& receita,
                                        QChar separadorDecimal);

// What a batch needs besides its recipes.
struct DadosLote {
    QString enderecoSite;
    QChar separadorDecimal = u',';
    Progresso* progresso = nullptr;  // one step per recipe
    EscalaPedida escala;             // the servings every recipe prints for
};

// The recipes in the given order, each from page 1 on a new page of the same job. A recipe
// deleted meanwhile is left out.
void ImprimirReceitas(SuperficieDesenho& superficie, LivroReceitas& livro,
                      const std::vector<qint64>& ids, const DadosLote& dados);

// The same on a printer or PDF writer; the job ends on return.
void ImprimirReceitas(QPagedPaintDevice& dispositivo, LivroReceitas& livro,
                      const std::vector<qint64>& ids, const DadosLote& dados);

}  // namespace panelora
