// The cut of a page given to the parser for its JSON-LD must find in it just what the whole
// page gives: the same blocks in the same order, the same site name and addresses, and no
// microdata recipe left unread.
#include "web/ArvorePagina.h"
#include "web/ProfundidadePagina.h"
#include "web/ResumoPagina.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView pagina(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The reader refuses such a page before it is parsed.
    if (panelora::AninhamentoExcessivo(pagina, 2000)) return 0;
    const std::optional<QByteArray> resumo = panelora::ResumoPagina(pagina);
    if (!resumo) return 0;
    const panelora::ArvorePagina inteira(pagina);
    const panelora::ArvorePagina cortada(*resumo);
    const panelora::ColetaPagina& esperada = inteira.Coleta();
    const panelora::ColetaPagina& achada = cortada.Coleta();
    if (!esperada.itensReceita.empty() || achada.blocosJson != esperada.blocosJson ||
        achada.nomeSite != esperada.nomeSite || achada.canonico != esperada.canonico ||
        achada.ogUrl != esperada.ogUrl || achada.salvoDe != esperada.salvoDe)
        std::abort();
    return 0;
}
