#pragma once

#include "render/SuperficieGravadora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace panelora::teste {

// The Print calls whose text is `texto`, in order.
inline std::vector<ChamadaGravada> Impressos(const SuperficieGravadora& s, const QString& texto) {
    std::vector<ChamadaGravada> achados;
    for (const ChamadaGravada& c : s.Impressoes())
        if (c.texto == texto) achados.push_back(c);
    return achados;
}

// The one Print of `texto`; fails the test when there is none.
inline ChamadaGravada Impresso(const SuperficieGravadora& s, const QString& texto) {
    const std::vector<ChamadaGravada> achados = Impressos(s, texto);
    if (achados.empty()) ADD_FAILURE() << "nothing printed as " << texto.toStdString();
    return achados.empty() ? ChamadaGravada{} : achados.front();
}

inline std::vector<ChamadaGravada> Chamadas(const SuperficieGravadora& s,
                                            ChamadaGravada::Tipo tipo) {
    std::vector<ChamadaGravada> achadas;
    std::copy_if(s.Chamadas().begin(), s.Chamadas().end(), std::back_inserter(achadas),
                 [tipo](const ChamadaGravada& c) { return c.tipo == tipo; });
    return achadas;
}

}  // namespace panelora::teste
