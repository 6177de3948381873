/*
 * Supplies the fixed set of recipes the search tests run over, and helpers to store it and to
 * compare names. GravarLivroPesquisa writes the table into a book, and Nomes and NomesDasLinhas
 * turn expected and found rows into lists of the same type. The expected results in the search
 * tests depend on these values, so changing a row can alter many of them.
 */
#pragma once

#include "livro/LivroReceitas.h"
#include "support/LivroTeste.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

namespace panelora::teste {

// Plain pointers and numbers let the whole table be a compile-time constant; the conversion to
// QString happens when the book is written.
struct ReceitaLivro {
    const char16_t* nome;
    const char16_t* classificacao;  // nullptr: NULL
    const char16_t* origem;
    const char16_t* preparo;
    const char16_t* tipoCalorias;
    double porcoes;
    double calorias;
    // nullptr leaves the picture unset, while an empty text is stored as an empty name. The search
    // must treat both as having no picture.
    const char16_t* figura;
    // Places not filled in the table are nullptr and are skipped when the recipe is stored.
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

inline QStringList Nomes(std::initializer_list<const char16_t*> nomes) {
    QStringList lista;
    for (const char16_t* nome : nomes) lista << QString::fromUtf16(nome);
    return lista;
}

// The rows' names, in the order the book gave them.
inline QStringList NomesDasLinhas(const TabelaReceitas& linhas) {
    // The order is kept as received; a caller that compares it with a fixed list has to sort it
    // first.
    QStringList nomes;
    for (size_t linha = 0; linha < linhas.Tamanho(); ++linha)
        nomes << linhas.Texto(linha, kColunaNome).toString();
    return nomes;
}

// A null pointer becomes a null QString, which keeps a value that is absent apart from one that
// was given.
inline QString TextoDe(const char16_t* texto) {
    return texto ? QString::fromUtf16(texto) : QString();
}

inline void GravarLivroPesquisa(LivroReceitas& livro) {
    for (const ReceitaLivro& r : kLivroPesquisa) {
        QStringList ingredientes;
        for (const char16_t* ingrediente : r.ingredientes)
            if (ingrediente) ingredientes << QString::fromUtf16(ingrediente);
        Receita receita = ReceitaTeste(QString::fromUtf16(r.nome), ingredientes);
        receita.classificacao = TextoDe(r.classificacao);
        receita.origem = TextoDe(r.origem);
        receita.preparo = TextoDe(r.preparo);
        receita.tipoCalorias = TextoDe(r.tipoCalorias);
        receita.porcoes = r.porcoes;
        receita.calorias = r.calorias;
        // The recipe is saved first because the update needs its id. The picture name is then
        // written straight to the table, and the test is on the pointer, so the empty name of
        // "Torta 50% integral" is written too.
        const qint64 id = Guardar(livro, receita);
        // A picture name whose file is not there, as another cook's package can leave it.
        if (r.figura)
            livro.Banco().ExecutarSQL(
                QStringLiteral("Update Receitas Set Figura = ? Where id_receitas = ?"),
                {QString::fromUtf16(r.figura), id});
    }
}

}  // namespace panelora::teste
