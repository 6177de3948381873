#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace panelora {

class Progresso;

// Error codes besides zlib's own (-2 to -5). The positive ones keep the numbers of the
// run-time errors they stand for, as 53 "file not found" does.
inline constexpr qint32 kErroMarcadorRodape = -1;  // trailer does not start with five zeros
inline constexpr qint32 kErroEstouro = 6;          // length over the format's limit or the stream's
inline constexpr qint32 kErroRodapeInvalido = 13;  // trailer missing or its length unreadable
inline constexpr qint32 kErroArquivoAusente = 53;
inline constexpr qint32 kErroArquivoVazio = 62;
inline constexpr qint32 kErroAcessoArquivo = 75;  // open, read, write or rename failed

// A container is a zlib stream followed by a 17-byte trailer holding the uncompressed length.
// Every routine sets `codigoErro` to 0 on entry and returns true on success.

// Compresses `origem` with compress2 at `nivel`; an empty source succeeds and leaves `destino`
// untouched.
bool CompactarDados(const QByteArray& origem, QByteArray& destino, qint32 nivel, qint32& codigoErro,
                    bool comRodape);

// Unpacks a container (`tamanhoEsperado` -1) or a bare zlib stream of the given uncompressed
// length, which caps the output without being reserved. An empty source succeeds and leaves
// `destino` untouched; memory running out gives zlib's Z_MEM_ERROR.
bool DescompactarDados(const QByteArray& origem, QByteArray& destino, qint32& codigoErro,
                       qint32 tamanhoEsperado);

// Packs a file into a container file, streaming, so backups of any size use little memory.
// False with code 0 when a path is empty or `destino` exists and `sobrescrever` is false;
// otherwise an existing `destino` is removed first and a failure leaves no `destino`.
// `progresso`, when given, advances once per kTamanhoBlocoDeflacao bytes packed.
bool CompactarArquivo(const QString& origem, const QString& destino, qint32 nivel,
                      qint32& codigoErro, bool sobrescrever, Progresso* progresso = nullptr);

// Unpacks a container file into `destino`, with the same rules for paths and `destino`.
bool DescompactarArquivo(const QString& origem, const QString& destino, qint32& codigoErro,
                         bool sobrescrever);

// Unpacks the container `entrada`, from its start, into `saida`: a zlib result, Z_OK on
// success. For a working file that needs none of DescompactarArquivo's safe replacing.
// `progresso`, when given, advances once per block read (PassosDescompactacao in all).
qint32 DescompactarConteudo(QFile& entrada, QIODevice& saida, Progresso* progresso = nullptr);
qint64 PassosDescompactacao(const QFile& entrada);

}  // namespace panelora
