#pragma once

#include "livro/Receita.h"

namespace panelora::teste {

// A recipe with every part given, its texts as the book stores them (CR LF).
inline Receita ReceitaExemplo() {
    Receita receita;
    receita.nome = QStringLiteral("Pão de Queijo");
    receita.origem = QStringLiteral("Minas Gerais");
    receita.classificacao = QStringLiteral("Pães");
    receita.preparo = QStringLiteral("40 minutos");
    receita.porcoes = 2.5;
    receita.calorias = 120;
    receita.tipoCalorias = QStringLiteral("P");
    receita.modo = QStringLiteral("Misture.\r\nAsse.\r\n\r\n");
    receita.observacao = QStringLiteral("Congela bem.\r\nServir quente.\r\n");
    receita.ingredientes = {NovaLinhaIngrediente(QStringLiteral("500"), QStringLiteral("g"),
                                                 QStringLiteral("polvilho")),
                            NovaLinhaIngrediente({}, {}, QStringLiteral("sal"))};
    return receita;
}

}  // namespace panelora::teste
