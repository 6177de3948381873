/*
 * Turns the bytes of the site's index and page into lines and local file names. Names cut from
 * either one pass through NomeArquivoSimples and come back empty when refused.
 */
#include "mainwindow/IndicePagina.h"

#include <algorithm>

namespace panelora {
namespace {

constexpr int kTamanhoBanner = 14;

}  // namespace

std::optional<QStringList> LinhasIndicePagina(const QByteArray& indice) {
    const QStringList linhas = QString::fromLatin1(indice).split(QStringLiteral("\r\n"));
    // The split gives at least one element, so an empty index fails this comparison. "index.file",
    // "a" and "b" split to three, of which only "a" is kept.
    if (linhas.first() != QString::fromUtf16(kArquivoIndice)) return std::nullopt;
    // Neither the first line nor the text after the last CR LF is fetched.
    return linhas.mid(1, linhas.size() - 2);
}

bool NomeArquivoSimples(const QString& nome) {
    if (nome.isEmpty() || nome == u"." || nome == u"..") return false;
    return std::none_of(nome.begin(), nome.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20;
    });
}

QString NomeArquivoItem(const QString& linha) {
    // Without a "/" the search gives -1, so the whole line is the name.
    const QString nome = linha.mid(linha.lastIndexOf(u'/') + 1);
    return NomeArquivoSimples(nome) ? nome : QString();
}

QString NomeBanner(const QByteArray& pagina) {
    const qsizetype inicio = pagina.indexOf("bnrvtl");
    if (inicio < 0) return {};
    const QString nome = QString::fromLatin1(pagina.mid(inicio, kTamanhoBanner));
    return NomeArquivoSimples(nome) ? nome : QString();
}

}  // namespace panelora
