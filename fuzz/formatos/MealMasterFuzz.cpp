// MealMaster files come from anywhere: any bytes must read without fault, every recipe kept
// named and within the book's bounds.
#include "formatos/LeitorMealMaster.h"
#include "livro/ReceitaSchemaOrg.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer arquivo(&bytes);
    arquivo.open(QIODevice::ReadOnly);
    for (const char* codificacao : {"", "CP850"}) {
        arquivo.seek(0);
        const panelora::ReceitasMealMaster lidas =
            panelora::LerMealMaster(arquivo, QString::fromLatin1(codificacao));
        for (const panelora::Receita& receita : lidas.receitas)
            if (receita.nome.trimmed().isEmpty() ||
                static_cast<qsizetype>(receita.ingredientes.size()) >
                    panelora::kMaximoIngredientesLidos ||
                receita.modo.size() > 200'000)
                std::abort();
    }
    return 0;
}
