// Ingredient lines come from web pages: any text must split without fault, lose none of its
// characters, and give a quantity that reads back the same from its stored text.
#include "livro/LeituraIngrediente.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QString SemEspacos(QString texto) {
    texto.removeIf([](QChar c) { return c.isSpace(); });
    return texto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString linha =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const panelora::IngredienteLido lido = panelora::LerLinhaIngrediente(linha);
    if (SemEspacos(panelora::TextoLinha(lido.linha)) !=
        SemEspacos(linha.normalized(QString::NormalizationForm_C)))
        std::abort();
    if (lido.valor.has_value() == lido.linha.quantidade.isEmpty()) std::abort();
    if (lido.valor) {
        if (!std::isfinite(lido.valor->maximo) || lido.valor->minimo < 0 ||
            lido.valor->minimo > lido.valor->maximo)
            std::abort();
        if (panelora::LerQuantidade(lido.linha.quantidade) != lido.valor) std::abort();
    }
    if (!lido.linha.unidade.isEmpty() && !panelora::LerUnidade(lido.linha.unidade)) std::abort();
    return 0;
}
