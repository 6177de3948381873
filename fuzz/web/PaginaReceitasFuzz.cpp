// Recipe pages are outside input: any bytes must read without fault, within the limits the
// book relies on, and each recipe read must survive being written and read again.
#include "web/PaginaReceitas.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void Verificar(const panelora::ReceitaSchemaOrg& lida) {
    const panelora::Receita& receita = lida.receita;
    if (receita.nome.isEmpty() || receita.nome.size() > 200) std::abort();
    if (receita.ingredientes.size() > size_t(panelora::kMaximoIngredientesLidos)) std::abort();
    if (receita.porcoes && !(*receita.porcoes > 0)) std::abort();
    const panelora::Receita relida =
        panelora::LerReceitaSchemaOrg(panelora::EscreverReceitaSchemaOrg(receita), {}).receita;
    // Read again, a text may lose a reference it spelled out, never gain a line.
    if (relida.nome.isEmpty() || relida.ingredientes.size() > receita.ingredientes.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const panelora::PaginaLida pagina =
        panelora::LerPaginaReceitas(bytes, QStringLiteral("https://site.example/receita"));
    if (!pagina.erro.isEmpty() && !pagina.receitas.empty()) std::abort();
    for (const panelora::ReceitaSchemaOrg& lida : pagina.receitas) Verificar(lida);
    return 0;
}
