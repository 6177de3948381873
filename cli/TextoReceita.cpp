/*
 * Builds each block of the text by itself and joins them last, so a helper with nothing to say
 * returns an empty string and TextoReceita drops that block. Name, method and notes go through
 * LinhasUnix; the other fields are used as stored.
 */
#include "cli/TextoReceita.h"

#include <QStringList>

#include <cmath>

namespace panelora {
namespace {

// Stored texts end their lines in CR LF; a lone CR is a break too.
QString LinhasUnix(QString texto) {
    // Pairs go first: replacing a lone CR before them would turn each CR LF into two breaks.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    while (texto.endsWith(u'\n')) texto.chop(1);
    return texto;
}

// The whole part decides the noun: 1 and 1.5 take "porção", while 0.5 and 2 take "porções".
QString Rendimento(double porcoes, QChar separadorDecimal) {
    return TextoNumero(porcoes, separadorDecimal) +
           (std::trunc(porcoes) == 1 ? QStringLiteral(" porção") : QStringLiteral(" porções"));
}

// A type other than "P" or "R" gives the bare number, with no claim about what it covers.
QString Calorias(double calorias, const QString& tipoCalorias, QChar separadorDecimal) {
    QString numero = TextoNumero(calorias, separadorDecimal);
    if (tipoCalorias == u"P") return numero + QStringLiteral(" por porção");
    if (tipoCalorias == u"R") return numero + QStringLiteral(" por receita");
    return numero;
}

QString Detalhes(const Receita& receita, QChar separadorDecimal) {
    QStringList linhas;
    if (!receita.classificacao.isEmpty())
        linhas << QStringLiteral("Tipo: ") + receita.classificacao;
    if (!receita.preparo.isEmpty())
        linhas << QStringLiteral("Tempo de preparo: ") + receita.preparo;
    // A book keeps 0 for servings and calories nobody gave.
    if (receita.porcoes && *receita.porcoes != 0)
        linhas << QStringLiteral("Rendimento: ") + Rendimento(*receita.porcoes, separadorDecimal);
    if (receita.calorias && *receita.calorias != 0)
        linhas << QStringLiteral("Calorias: ") +
                      Calorias(*receita.calorias, receita.tipoCalorias, separadorDecimal);
    return linhas.join(u'\n');
}

// The heading is there even with no ingredients, so this block is never dropped.
QString Ingredientes(const Receita& receita) {
    QStringList linhas{QStringLiteral("Ingredientes:")};
    for (const LinhaIngrediente& linha : receita.ingredientes)
        linhas << QStringLiteral("- ") + TextoLinha(linha);
    return linhas.join(u'\n');
}

}  // namespace

QString TextoReceita(const Receita& receita, QChar separadorDecimal) {
    QString cabecalho = LinhasUnix(receita.nome);
    if (!receita.origem.isEmpty()) cabecalho += QStringLiteral("\nOrigem: ") + receita.origem;
    QStringList blocos{cabecalho, Detalhes(receita, separadorDecimal), Ingredientes(receita),
                       QStringLiteral("Modo de preparar:\n") + LinhasUnix(receita.modo)};
    if (const QString notas = LinhasUnix(receita.observacao); !notas.isEmpty())
        blocos << QStringLiteral("Informações adicionais:\n") + notas;
    // Details come back empty when the recipe gives none; left in, they would put two extra line
    // breaks between name and ingredients.
    blocos.removeAll(QString());
    return blocos.join(QStringLiteral("\n\n")) + u'\n';
}

}  // namespace panelora
