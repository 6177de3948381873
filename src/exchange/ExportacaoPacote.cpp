#include "exchange/ExportacaoPacote.h"

#include "backup/FluxoZlib.h"
#include "backup/GravacaoContainer.h"
#include "core/Windows1252.h"
#include "exchange/Base64Class.h"
#include "exchange/EscritaPacote.h"
#include "livro/LivroPacotes.h"
#include "livro/Progresso.h"

#include <QFile>
#include <QFileInfo>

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

QString TextoGerandoPacote() {
    return QStringLiteral("Gerando Pacote de Receitas...");
}

PacoteGerado GerarPacote(LivroReceitas& livro, const EscolhaPacote& escolha, const QString& destino,
                         Progresso* progresso) {
    PacoteGerado pacote;
    if (progresso) {
        // A step per recipe and one per block packed: the last block, and the pictures'
        // Base64 that make most of the others, so one large picture moves the bar too.
        qint64 blocosFiguras = 1;
        const qint64 receitas = ContarPacote(livro, escolha, [&](const QString& figura) {
            const qint64 base64 = QFileInfo(livro.CaminhoFigura(figura.trimmed())).size() * 4 / 3;
            blocosFiguras += base64 / kTamanhoBlocoDeflacao;
        });
        progresso->Iniciar(TextoGerandoPacote(), static_cast<int>(receitas + blocosFiguras));
    }
    GravacaoContainer container(destino, 9, progresso);
    bool escrito =
        container.Escrever(CodificarWindows1252(AssinaturaPacote() + QStringLiteral("\r\n")));
    QByteArray bloco;
    pacote.receitas = PercorrerPacote(livro, escolha, [&](const Receita& receita) {
        if (progresso) progresso->Avancar();
        bloco.clear();
        EscreverReceitaPacote(bloco, receita, FiguraBase64(livro, receita));
        escrito = escrito && container.Escrever(bloco);
    });
    pacote.gerado = escrito && container.Confirmar();
    return pacote;
}

NomesPacote NomesDoPacote(LivroReceitas& livro, const EscolhaPacote& escolha) {
    return [&livro, escolha](const std::function<void(const QString&)>& cada) {
        PercorrerNomesPacote(livro, escolha, cada);
    };
}

}  // namespace panelora
