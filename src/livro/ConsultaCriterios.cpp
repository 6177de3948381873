/*
 * Turns a search's criteria into the parts of a query, whose values are bound by position. The
 * text criterion is cut into words and becomes a join on the full-text index; the other criteria
 * become conditions joined by And. Conditions and values are gathered side by side, so a condition
 * with a "?" and its value have to be added in the same order, with the join's value ahead of
 * them.
 */
#include "livro/ConsultaCriterios.h"

#include "livro/TextoSemCaixa.h"

#include <cmath>

namespace panelora {
namespace {

constexpr QChar kEscape = u'\\';

// A cook who types "50%" means those characters, so "%" and "_" lose their wildcard role.
QString Literal(const QString& texto) {
    QString padrao;
    for (const QChar c : texto) {
        // The escape character needs escaping too, or a typed backslash would change the meaning
        // of what follows it. "50%" becomes "50\%", and Contem makes that "%50\%%".
        if (c == u'%' || c == u'_' || c == kEscape) padrao += kEscape;
        padrao += c;
    }
    return padrao;
}

QString Contem(const QString& texto) {
    return u'%' + Literal(texto) + u'%';
}

// Combining marks count as part of a word, so an "a" followed by a separate tilde is not cut in
// two.
bool ParteDePalavra(QChar c) {
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing;
}

struct Montagem {
    QStringList condicoes;
    Parametros parametros;

    // The test is on `valor`, not on `parametro`: for a blank criterion Contem gives "%%", which
    // is not empty and would add a needless condition.
    void Adicionar(const QString& valor, const char16_t* condicao, const QString& parametro) {
        if (valor.isEmpty()) return;
        condicoes << QString::fromUtf16(condicao);
        parametros << parametro;
    }
};

}  // namespace

int LimiteCaloriasLista(const CriteriosPesquisa& criterios) {
    return criterios.calorias ? static_cast<int>(std::floor(*criterios.calorias)) : 0;
}

QStringList PalavrasTexto(const QString& texto) {
    QStringList palavras;
    QString palavra;
    // A word is stored when a character outside it arrives; the added space does that for the last
    // one.
    for (const QChar c : texto + u' ') {
        if (ParteDePalavra(c)) {
            palavra += c;
        } else if (!palavra.isEmpty()) {
            palavras << ChaveSemCaixa(palavra);
            palavra.clear();
        }
    }
    return palavras;
}

QString ExpressaoTexto(const QStringList& palavras) {
    QStringList termos;
    // Quotes keep a typed word such as "OR" from being read as an operator, and the words hold no
    // quote of their own. "bolo fub" becomes "bolo"* "fub"*, where the space means both.
    for (const QString& palavra : palavras) termos << u'"' + palavra + QStringLiteral("\"*");
    return termos.join(u' ');
}

ConsultaCriterios MontarConsulta(const CriteriosPesquisa& criterios) {
    ConsultaCriterios consulta;
    Montagem m;
    if (const QString texto = criterios.texto.trimmed(); !texto.isEmpty()) {
        const QStringList palavras = PalavrasTexto(texto);
        if (palavras.isEmpty()) {
            // A text of no words finds nothing, as no recipe holds it.
            m.condicoes << QStringLiteral("0");
        } else {
            consulta.juncao = QStringLiteral(
                " Join (Select rowid As id_texto, rank As relevancia From IndiceTexto Where "
                "IndiceTexto Match ?) On id_texto = id_receitas");
            consulta.parametros << ExpressaoTexto(palavras);
            consulta.ordem = QStringLiteral(" Order By relevancia");
        }
    }
    m.Adicionar(criterios.nome.trimmed(), u"like_sem_acento(?, Nome, '\\')",
                Contem(criterios.nome.trimmed()));
    m.Adicionar(criterios.tipo.trimmed(), u"Classificacao = ? Collate SEM_ACENTO",
                criterios.tipo.trimmed());
    m.Adicionar(criterios.origem.trimmed(), u"Origem = ? Collate SEM_ACENTO",
                criterios.origem.trimmed());
    // A listed ingredient has to match whole, so "sal" does not bring "salsa"; a typed one would.
    const QString ingrediente = criterios.ingrediente.trimmed();
    if (criterios.ingredienteDigitado)
        m.Adicionar(ingrediente,
                    u"id_receitas In (Select id_receitas From Ingredientes Where "
                    u"like_sem_acento(?, Ingrediente, '\\'))",
                    Contem(ingrediente));
    else
        m.Adicionar(ingrediente,
                    u"id_receitas In (Select id_receitas From Ingredientes Where Ingrediente = ? "
                    u"Collate SEM_ACENTO)",
                    ingrediente);
    m.Adicionar(criterios.preparo.trimmed(), u"like_sem_acento(?, Preparo, '\\')",
                Contem(criterios.preparo.trimmed()));
    // An empty name means no picture, as much as NULL does.
    if (criterios.somenteComImagem)
        m.condicoes << QStringLiteral("Figura Is Not Null And Figura <> ''");
    if (criterios.calorias) {
        m.condicoes << QStringLiteral("Calorias <= ?");
        m.parametros << *criterios.calorias;
        // The condition compares with the exact limit, while this one carries its whole part:
        // 250.7 gives 250.
        consulta.limiteCalorias = LimiteCaloriasLista(criterios);
    }
    consulta.condicoes = m.condicoes.join(QStringLiteral(" And "));
    consulta.parametros += m.parametros;
    return consulta;
}

}  // namespace panelora
