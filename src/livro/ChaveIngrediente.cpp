#include "livro/ChaveIngrediente.h"

#include "livro/TextoSemCaixa.h"

#include <QStringList>

#include <string_view>

namespace panelora {
namespace {

// Plural endings, folded, and their singular; the first that fits a word is taken.
struct Plural {
    std::u16string_view fim;
    std::u16string_view singular;
};

constexpr Plural kPlurais[] = {
    {u"oes", u"ao"}, {u"aes", u"ao"}, {u"aos", u"ao"}, {u"ais", u"al"},
    {u"eis", u"el"}, {u"ois", u"ol"}, {u"uis", u"ul"}, {u"ns", u"m"},
    {u"res", u"r"},  {u"zes", u"z"},  {u"s", u""},
};

// Short words ("de", "mas", "gás") are left alone: their plural is rare and a cut would
// join unlike words.
constexpr qsizetype kMenorPalavraNoPlural = 4;

QString Singular(QString palavra) {
    if (palavra.size() < kMenorPalavraNoPlural) return palavra;
    for (const Plural& plural : kPlurais) {
        const QStringView fim(plural.fim);
        if (!palavra.endsWith(fim)) continue;
        palavra.chop(fim.size());
        return palavra + QStringView(plural.singular).toString();
    }
    return palavra;
}

}  // namespace

QString ChaveIngrediente(const QString& nome) {
    QStringList palavras = ChaveSemCaixa(nome).split(u' ', Qt::SkipEmptyParts);
    for (QString& palavra : palavras) palavra = Singular(palavra);
    return palavras.join(u' ');
}

}  // namespace panelora
