#pragma once

#include "core/Dialogos.h"
#include "core/Processamento.h"
#include "livro/LivroReceitas.h"
#include "livro/Progresso.h"

#include <QChar>
#include <QDate>
#include <QLocale>

#include <functional>

namespace panelora {

// What a screen is given by the window that holds it. A screen reports back with signals.
struct ContextoTela {
    LivroReceitas& livro;
    Dialogos& dialogos;
    QLocale local;
    QChar separadorDecimal;  // the locale's, the one the number fields take
    Processamento& processamento;
    Progresso& progresso;
    std::function<QDate()> hoje;

    const QString& PastaAplicacao() const { return livro.PastaAplicacao(); }
};

}  // namespace panelora
