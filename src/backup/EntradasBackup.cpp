/*
 * Builds and checks the fixed-width headers that divide the unpacked backup. LerEntradas walks
 * from offset 0, reading a 209-byte header and jumping over the bytes it announces, so it yields
 * positions and lengths without loading the contents. One bad header rejects the whole list.
 */
#include "backup/EntradasBackup.h"

#include "core/Windows1252.h"
#include "livro/ArquivoFigura.h"

#include <algorithm>

namespace panelora {
namespace {

// Strips spaces alone, the header's filler; other blanks stay in the name and reach the name
// check.
QString SemEspacosEmVolta(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ') ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

std::optional<qint64> LerTamanho(QByteArrayView campo) {
    // Checked first because toLongLong would also accept a sign or surrounding blanks, such as
    // "-00000005".
    if (!std::all_of(campo.begin(), campo.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return campo.toLongLong();
}

}  // namespace

QByteArray CabecalhoEntrada(const QString& nome, qint64 tamanho) {
    // Windows-1252 uses one byte per character, so the cut cannot split one.
    QByteArray cabecalho = CodificarWindows1252(nome).left(kTamanhoNomeEntrada);
    cabecalho.append(kTamanhoNomeEntrada - cabecalho.size(), ' ');
    // 1234 becomes "000001234". rightJustified does not shorten, so a tenth digit would widen the
    // header and shift all that follows.
    cabecalho.append(QByteArray::number(tamanho).rightJustified(kTamanhoCampoTamanho, '0'));
    return cabecalho;
}

std::optional<std::vector<EntradaBackup>> LerEntradas(QIODevice& conteudo) {
    std::vector<EntradaBackup> entradas;
    const qint64 total = conteudo.size();
    for (qint64 posicao = 0; posicao < total;) {
        if (!conteudo.seek(posicao)) return std::nullopt;
        const QByteArray cabecalho = conteudo.read(kTamanhoCabecalhoEntrada);
        if (cabecalho.size() != kTamanhoCabecalhoEntrada) return std::nullopt;
        const QString nome = SemEspacosEmVolta(
            DecodificarWindows1252(QByteArrayView(cabecalho).first(kTamanhoNomeEntrada)));
        const std::optional<qint64> tamanho =
            LerTamanho(QByteArrayView(cabecalho).sliced(kTamanhoNomeEntrada));
        posicao += kTamanhoCabecalhoEntrada;
        // With a total of 1000 and the first header read, posicao is 209 and a length up to 791 is
        // accepted.
        if (!tamanho || *tamanho > total - posicao) return std::nullopt;
        if (entradas.empty() ? nome != QString::fromUtf16(kNomeEntradaLivro)
                             : !NomeFiguraGravavel(nome))
            return std::nullopt;
        entradas.push_back({nome, posicao, *tamanho});
        posicao += *tamanho;
    }
    if (entradas.empty()) return std::nullopt;
    return entradas;
}

}  // namespace panelora
