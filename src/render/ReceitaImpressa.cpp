/*
 * Turns a stored recipe into the texts that the page and the printed sheet draw.
 * ReceitaImpressaDoLivro fills the structure field by field, using the helpers for numbers, the
 * calories suffix and ingredient lines. The remaining functions hold wording rules that work on
 * plain text and keep no state.
 */
#include "render/ReceitaImpressa.h"

namespace panelora {
namespace {

// A stored zero reads as no value: the rows of servings and calories are left out.
QString SemZero(std::optional<double> numero, QChar separadorDecimal) {
    const QString texto = TextoNumero(numero, separadorDecimal);
    return texto == u"0" ? QString() : texto;
}

// A blank part gives nothing, not even its space, so a missing unit leaves no double gap: "2", ""
// and "ovos" join as "2 ovos".
QString ParteComEspaco(const QString& parte) {
    const QString aparada = parte.trimmed();
    return aparada.isEmpty() ? QString() : aparada + u' ';
}

}  // namespace

ReceitaImpressa ReceitaImpressaDoLivro(const Receita& receita, const QImage& figura,
                                       QChar separadorDecimal) {
    ReceitaImpressa impressa;
    impressa.nome = receita.nome.trimmed();
    impressa.origem = receita.origem.trimmed();
    impressa.tipo = receita.classificacao;
    impressa.preparo = receita.preparo;
    impressa.porcoes = SemZero(receita.porcoes, separadorDecimal);
    impressa.calorias = SemZero(receita.calorias, separadorDecimal);
    impressa.sufixoCalorias = SufixoCalorias(receita.tipoCalorias);
    // Trimming also takes the line ends off the end of the method. The notes are copied untouched
    // and keep theirs until RemoveEnter is applied at drawing time.
    impressa.modo = receita.modo.trimmed();
    impressa.observacao = receita.observacao;
    for (const LinhaIngrediente& linha : receita.ingredientes)
        impressa.ingredientes.push_back(LinhaIngredienteLivro(linha));
    impressa.figura = figura;
    impressa.alteravel = receita.tipo == 0.0;
    return impressa;
}

QString LinhaIngredienteLivro(const LinhaIngrediente& linha) {
    return ParteComEspaco(linha.quantidade) + ParteComEspaco(linha.unidade) + linha.nome.trimmed();
}

// With neither quantity nor unit, "sal" becomes " sal" here but "sal" in LinhaIngredienteLivro.
QString LinhaIngredienteEditor(const LinhaIngrediente& linha) {
    return linha.quantidade.trimmed() + u' ' + ParteComEspaco(linha.unidade) + linha.nome.trimmed();
}

QString SufixoCalorias(const QString& tipoCalorias) {
    if (tipoCalorias == u"P") return QStringLiteral(" por Porção");
    if (tipoCalorias == u"R") return QStringLiteral(" por Receita");
    return {};
}

QString TextoPorcoes(const QString& porcoes) {
    // The number's integer part is its leading digits, after any sign and spaces.
    const QString aparado = porcoes.trimmed();
    qsizetype fim = aparado.startsWith(u'-') || aparado.startsWith(u'+') ? 1 : 0;
    while (fim < aparado.size() && aparado[fim].isDigit()) ++fim;
    // Only the whole run of leading digits counts, so "15" is plural although it starts with 1.
    // Text without leading digits converts to 0 and is plural too.
    const bool um = aparado.left(fim).toInt() == 1;
    return porcoes + (um ? QStringLiteral(" porção") : QStringLiteral(" porções"));
}

// Stops at the first ending that is not a full pair: "a\r\n\r\n" becomes "a", but a final space or
// a lone line feed keeps whatever stands before it.
void RemoveEnter(QString& TextoImpressao) {
    while (TextoImpressao.endsWith(u"\r\n")) TextoImpressao.chop(2);
}

}  // namespace panelora
