#pragma once

#include "exchange/EmailPacote.h"
#include "exchange/EnderecosEmail.h"
#include "livro/Receita.h"

#include <QString>
#include <QStringList>

namespace panelora::teste {

// The settings the expected files were written with.
inline EnderecosEmail EnderecosTeste() {
    return {QStringLiteral("figura@exemplo.com.br"), QStringLiteral("http://exemplo.com.br/baixar"),
            QStringLiteral("http://www.exemplo.com.br")};
}

// A package's names as the book would hand them over.
inline NomesPacote Nomes(const QStringList& nomes) {
    return [nomes](const std::function<void(const QString&)>& cada) {
        for (const QString& nome : nomes) cada(nome);
    };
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
