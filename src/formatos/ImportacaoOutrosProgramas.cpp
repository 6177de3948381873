/*
 * Tells which program wrote an input and hands it to the matching reader, trying a folder first,
 * then the zip signature, then a MealMaster header. MealMaster results are recast here in the
 * common form, without pictures.
 */
#include "formatos/ImportacaoOutrosProgramas.h"

#include "formatos/ArquivoZip.h"
#include "formatos/LeitorMealMaster.h"
#include "formatos/LeitorNextcloud.h"
#include "formatos/LeitorPaprika.h"

#include <QFile>
#include <QFileInfo>

namespace panelora {
namespace {

ReceitasImportadas DeMealMaster(QFile& arquivo, const QString& codificacao) {
    ReceitasMealMaster lidas = LerMealMaster(arquivo, codificacao);
    ReceitasImportadas importadas;
    for (Receita& receita : lidas.receitas) importadas.receitas.push_back({std::move(receita), {}});
    // With no recipe kept, the same notices also become the error, so an unknown encoding reaches
    // the caller as the reason.
    importadas.avisos = lidas.avisos;
    if (importadas.receitas.empty())
        importadas.erro = lidas.avisos.isEmpty()
                              ? QStringLiteral("Nenhuma receita encontrada neste arquivo.")
                              : lidas.avisos.join(u' ');
    return importadas;
}

}  // namespace

std::optional<ReceitasImportadas> LerOutroPrograma(const QString& entrada,
                                                   const QString& codificacao) {
    const QFileInfo info(entrada);
    if (info.isDir())
        return EhPastaNextcloud(entrada) ? std::optional(LerPastaNextcloud(entrada)) : std::nullopt;
    QFile arquivo(entrada);
    if (!info.isFile() || !arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
    // A peek leaves the read position at the start, so DeMealMaster still reads the header line
    // this sample was judged by.
    const QByteArray inicio = arquivo.peek(16 * 1024);
    if (PareceZip(inicio)) {
        const std::optional<ArquivoZip> zip = ArquivoZip::Abrir(entrada);
        if (!zip) return std::nullopt;
        // Tested first, so an archive holding both kinds of entry is read as Paprika.
        if (EhExportacaoPaprika(*zip)) return LerPaprika(*zip);
        if (EhZipNextcloud(*zip)) return LerZipNextcloud(*zip);
        return std::nullopt;
    }
    if (PareceMealMaster(inicio)) return DeMealMaster(arquivo, codificacao);
    return std::nullopt;
}

}  // namespace panelora
