#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

namespace panelora {

// The unpacked content of a backup: entries of a name (200 bytes of Windows-1252, filled
// with spaces), a length (nine decimal digits) and that many bytes; the book comes first.
inline constexpr qsizetype kTamanhoNomeEntrada = 200;
inline constexpr qsizetype kTamanhoCampoTamanho = 9;
inline constexpr qsizetype kTamanhoCabecalhoEntrada = kTamanhoNomeEntrada + kTamanhoCampoTamanho;
inline constexpr qint64 kTamanhoMaximoEntrada = 999999999;
inline constexpr char16_t kNomeEntradaLivro[] = u"dadosr.lst";

// The header of an entry; a name longer than 200 bytes is cut. `tamanho` must be at most
// kTamanhoMaximoEntrada.
QByteArray CabecalhoEntrada(const QString& nome, qint64 tamanho);

struct EntradaBackup {
    QString nome;    // without its filling spaces
    qint64 posicao;  // where its bytes start in the content
    qint64 tamanho;
};

// Every entry of the content, each header and length checked against it; none when it is
// not a backup: a first entry other than the book, a picture whose name cannot be a plain file
// in Fotos (it would land elsewhere, or hide the folder's own working files), a length that is
// not nine digits or runs past the end, a cut header. Reads from the device's start.
std::optional<std::vector<EntradaBackup>> LerEntradas(QIODevice& conteudo);

}  // namespace panelora
