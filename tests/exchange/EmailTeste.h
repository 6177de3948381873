#pragma once

#include "exchange/EnderecosEmail.h"
#include "livro/Receita.h"

#include <QString>

namespace panelora::teste {

// The settings the expected files were written with.
inline EnderecosEmail EnderecosTeste() {
    return {QStringLiteral("figura@exemplo.com.br"), QStringLiteral("http://exemplo.com.br/baixar"),
            QStringLiteral("http://www.exemplo.com.br")};
}

// A recipe as the editor holds it: the details, an ingredient with and one without unit,
// a method of two lines and notes.
inline Receita BoloDeMilho() {
    Receita receita;
    receita.nome = QStringLiteral(" Bolo de Milho ");
    receita.origem = QStringLiteral("Minhas Receitas");
    receita.classificacao = QStringLiteral("Bolos");
    receita.porcoes = 8;
    receita.calorias = 2400;
    receita.tipoCalorias = QStringLiteral("R");
    receita.ingredientes = {
        {QStringLiteral("2"), QStringLiteral("xicaras"), QStringLiteral("fubá")},
        {QStringLiteral("3"), QString(), QStringLiteral("ovos")}};
    receita.modo = QStringLiteral("Misture.\r\nAsse.");
    receita.observacao = QStringLiteral("Sirva frio.");
    return receita;
}

}  // namespace panelora::teste
