#pragma once

#include "core/BancoDados.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

namespace panelora::teste {

struct ReceitaLivro {
    const char16_t* nome;
    const char16_t* classificacao;  // nullptr: NULL
    const char16_t* origem;
    const char16_t* preparo;
    const char16_t* tipoCalorias;
    double porcoes;
    double calorias;
    const char16_t* figura;
    const char16_t* ingredientes[3];
};

// The small book every search case runs over.
// clang-format off
inline constexpr ReceitaLivro kLivroPesquisa[] = {
    {u"Canjica", u"Doces", nullptr, u"40 min", u"R", 4, 450, u"F0000001.img", {u"Milho", u"Leite"}},
    {u"Bolo de cacau", u"Doces", u"Pacote da Vó", u"1 hora", u"R", 8, 600, nullptr,
     {u"Farinha de trigo", u"Cacau", u"leite"}},
    {u"PÃO DE QUEIJO", u"Salgados", nullptr, u"30 min", nullptr, 0, 0, nullptr, {u"Polvilho"}},
    {u"Pudim D'Ávila", u"doces", nullptr, nullptr, u"P", 3, 200, nullptr, {u"Leite condensado"}},
    {u"Mousse leve", nullptr, u"Pacote da Vó", nullptr, u"P", 2, 200, nullptr, {u"Maracujá"}},
    {u"Gelatina", nullptr, nullptr, nullptr, u"P", 0, 200, nullptr, {}},
    {u"Torta 50% integral", u"Salgados", nullptr, nullptr, nullptr, 0, 0, u"",
     {u"Farinha de trigo"}},
    {u"Torta 500 integral", u"Salgados", nullptr, nullptr, nullptr, 0, 0, nullptr,
     {u"Farinha de trigo"}},
};
// clang-format on

inline QVariant TextoOuNulo(const char16_t* texto) {
    return texto ? QVariant(QString::fromUtf16(texto)) : QVariant();
}

inline QStringList Nomes(std::initializer_list<const char16_t*> nomes) {
    QStringList lista;
    for (const char16_t* nome : nomes) lista << QString::fromUtf16(nome);
    return lista;
}

inline void GravarLivroPesquisa(BancoDados& banco) {
    for (const ReceitaLivro& r : kLivroPesquisa) {
        Transacao transacao(banco);
        banco.ExecutarSQL(
            QStringLiteral("Insert Into Receitas (Nome, Data, Classificacao, Modo, Origem, "
                           "Porcoes, Preparo, Tipo_Calorias, Calorias, Figura) "
                           "Values (?, '2026-12-18', ?, 'mexa', ?, ?, ?, ?, ?, ?)"),
            {TextoOuNulo(r.nome), TextoOuNulo(r.classificacao), TextoOuNulo(r.origem), r.porcoes,
             TextoOuNulo(r.preparo), TextoOuNulo(r.tipoCalorias), r.calorias,
             TextoOuNulo(r.figura)});
        const qint64 id = transacao.UltimoIdInserido();
        for (const char16_t* ingrediente : r.ingredientes)
            if (ingrediente)
                banco.ExecutarSQL(QStringLiteral("Insert Into Ingredientes (id_receitas, "
                                                 "Ingrediente) Values (?, ?)"),
                                  {id, QString::fromUtf16(ingrediente)});
        transacao.Confirmar();
    }
}

}  // namespace panelora::teste
