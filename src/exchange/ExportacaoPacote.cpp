/*
 * Chooses the recipes for a package and writes it. OrdemPacote turns a selection into ordered ids;
 * GerarPacote writes the signature and then each recipe's block to a working file, and compresses
 * that file to the destination. The block buffer holds one recipe at a time, picture included.
 */
#include "exchange/ExportacaoPacote.h"

#include "backup/Compactacao.h"
#include "backup/FluxoZlib.h"
#include "core/Windows1252.h"
#include "exchange/Base64Class.h"
#include "exchange/EscritaPacote.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/LivroPacotes.h"
#include "livro/Progresso.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace panelora {
namespace {

// The picture's Base64 lines; empty when the recipe has none or its file is missing or
// empty.
QByteArray FiguraBase64(LivroReceitas& livro, const Receita& receita) {
    const QString nome = receita.figura.trimmed();
    if (nome.isEmpty()) return {};
    QFile arquivo(livro.CaminhoFigura(nome));
    if (arquivo.fileName().isEmpty() || !arquivo.open(QIODevice::ReadOnly)) return {};
    return Base64Class::CodificarBytes(arquivo.readAll());
}

}  // namespace

// The order comes from ReceitasPorNome, not from the selection, which serves only as a set: a
// repeated id counts once and an id not in the book drops out. No selection at all takes every
// recipe, while an empty one takes none.
std::vector<qint64> OrdemPacote(LivroReceitas& livro,
                                const std::optional<std::vector<qint64>>& escolhidas,
                                FiltroTipo filtro) {
    QSet<qint64> conjunto;
    if (escolhidas) conjunto = QSet<qint64>(escolhidas->begin(), escolhidas->end());
    std::vector<qint64> ids;
    for (const ReceitaOrdenada& receita : ReceitasPorNome(livro)) {
        if (escolhidas && !conjunto.contains(receita.id)) continue;
        if (filtro == FiltroTipo::Enviaveis && receita.tipo.value_or(0) >= 2) continue;
        ids.push_back(receita.id);
    }
    return ids;
}

QString TextoGerandoPacote() {
    return QStringLiteral("Gerando Pacote de Receitas...");
}

PacoteGerado GerarPacote(LivroReceitas& livro, const std::vector<qint64>& ids,
                         const QString& destino, Progresso* progresso) {
    PacoteGerado pacote;
    if (progresso) progresso->Iniciar(TextoGerandoPacote(), static_cast<int>(ids.size()));
    // Read back once and dropped: a name of its own that nothing planted is written through.
    ArquivoTrabalho texto(livro.PastaAplicacao() + QStringLiteral("PacoteReceitas.pnl"));
    // The signature has to come first and alone on its line: the reader compares everything before
    // the first "<RECEITA>" with it and rejects the package on a difference.
    bool escrito =
        texto.Escrever(CodificarWindows1252(AssinaturaPacote() + QStringLiteral("\r\n")));
    QByteArray bloco;
    LerReceitas(livro, ids, [&](const Receita& receita) {
        if (progresso) progresso->Avancar();
        bloco.clear();
        EscreverReceitaPacote(bloco, receita, FiguraBase64(livro, receita));
        // After one failed write the short circuit skips the later ones, so no block follows a
        // gap; the loop still runs on and the flag is checked after it.
        escrito = escrito && texto.Escrever(bloco);
        pacote.listaReceitas += QStringLiteral("<LI>") + receita.nome.trimmed();
    });
    // The text must be flushed before its size is taken and it is packed, as both go through the
    // file's path.
    if (!escrito || !texto.Descarregar()) return pacote;
    if (progresso) {
        const qint64 tamanho = QFileInfo(texto.Provisorio()).size();
        progresso->Iniciar(
            TextoGerandoPacote(),
            static_cast<int>((tamanho + kTamanhoBlocoDeflacao - 1) / kTamanhoBlocoDeflacao));
    }
    qint32 codigo = 0;
    pacote.gerado = CompactarArquivo(texto.Provisorio(), destino, 9, codigo, true, progresso);
    return pacote;
}

}  // namespace panelora
