/*
 * Names, locates and deletes the picture files of recipes; the deletion goes by the name stored in
 * the book, not by one rebuilt from the number.
 */
#include "editor/ArquivoFigura.h"

#include <QFile>

namespace panelora {

// Recipe 42 gives "F0000042.img".
QString NomeArquivoFigura(qint64 idReceita) {
    return QStringLiteral("F%1.img").arg(idReceita, 7, 10, QChar(u'0'));
}

QString CaminhoFigura(const QString& pastaAplicacao, const QString& nomeFigura) {
    // An empty name is refused too, as the path would then be the folder itself. ApagarFigura
    // takes the empty result as nothing to delete.
    if (nomeFigura.isEmpty() || nomeFigura.contains(u'/') || nomeFigura.contains(u'\\') ||
        nomeFigura == u"." || nomeFigura == u"..")
        return {};
    return pastaAplicacao + QStringLiteral("Fotos/") + nomeFigura;
}

QString PegarNomeArquivo(BancoDados& banco, qint64 idReceita) {
    Recordset rs = banco.AbrirRecordset(
        QStringLiteral("Select Figura from Receitas Where id_receitas = ?"), {idReceita});
    return ValorSemNulo(rs.Campo(0)).toString();
}

void ApagarFigura(BancoDados& banco, const QString& pastaAplicacao, qint64 idReceita) {
    const QString caminho = CaminhoFigura(pastaAplicacao, PegarNomeArquivo(banco, idReceita));
    if (!caminho.isEmpty()) QFile::remove(caminho);
}

}  // namespace panelora
