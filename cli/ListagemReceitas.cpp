#include "cli/ListagemReceitas.h"

#include "livro/BancoDados.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace panelora {
namespace {

// Nome's declared collation is the list's order; the number breaks its ties.
constexpr char16_t kConsultaListagem[] =
    u"Select id_receitas, Nome, Classificacao, Origem from Receitas Order By Nome, id_receitas";

void AcrescentarCampo(QByteArray& linha, std::string_view valor) {
    const qsizetype inicio = linha.size();
    linha.append(valor.data(), static_cast<qsizetype>(valor.size()));
    for (qsizetype i = inicio; i < linha.size(); ++i)
        if (linha[i] == '\t' || linha[i] == '\n' || linha[i] == '\r') linha[i] = ' ';
}

}  // namespace

void EscreverListagem(BancoDados& banco, QTextStream& saida) {
    // A stream that writes UTF-8 to a device takes the book's own bytes as they are.
    QIODevice* direto = saida.encoding() == QStringConverter::Utf8 ? saida.device() : nullptr;
    saida.flush();
    QByteArray linha;
    banco.Percorrer(QString::fromUtf16(kConsultaListagem), {}, [&](LinhaUtf8 valores) {
        linha.clear();
        linha.append(valores[0].data(), static_cast<qsizetype>(valores[0].size()));
        for (size_t coluna = 1; coluna < valores.size(); ++coluna) {
            linha.append('\t');
            AcrescentarCampo(linha, valores[coluna]);
        }
        linha.append('\n');
        if (direto && linha.isValidUtf8()) {
            direto->write(linha);
            return;
        }
        // Through QString, so text the book holds as broken UTF-8 comes out as it always has.
        saida << QString::fromUtf8(linha);
        saida.flush();
    });
}

}  // namespace panelora
