/*
 * Cleans the parts of an ingredient line, joins them as readable text or as a tag, and numbers
 * tree keys. NovaLinhaIngrediente takes the separator out of each part, so a tag made from its
 * result holds exactly two separators.
 */
#include "livro/LinhaIngrediente.h"

#include <QStringList>

namespace panelora {
namespace {

QString ParteLinha(const QString& parte) {
    QString limpa = parte.trimmed();
    limpa.replace(kSeparadorEtiqueta, u' ');
    return limpa;
}

}  // namespace

LinhaIngrediente NovaLinhaIngrediente(const QString& quantidade, const QString& unidade,
                                      const QString& nome) {
    return {ParteLinha(quantidade), ParteLinha(unidade), ParteLinha(nome)};
}

QString TextoLinha(const LinhaIngrediente& linha) {
    QString texto;
    for (const QString* parte : {&linha.quantidade, &linha.unidade})
        if (!parte->isEmpty()) texto += *parte + u' ';
    return texto + linha.nome;
}

QString EtiquetaLinha(const LinhaIngrediente& linha) {
    return linha.quantidade + kSeparadorEtiqueta + linha.unidade + kSeparadorEtiqueta + linha.nome;
}

QString ChaveNovaLinha(const QString& chaveUltimoNo) {
    // A key without the C prefix, such as the root's "R", starts the numbering at C1; "C7" gives
    // "C8".
    if (!chaveUltimoNo.startsWith(u'C')) return QStringLiteral("C1");
    return QStringLiteral("C%1").arg(chaveUltimoNo.mid(1).toLongLong() + 1);
}

QString ChaveLinhaCarregada(int nosNaArvore) {
    return QStringLiteral("C%1").arg(nosNaArvore + 1);
}

}  // namespace panelora
