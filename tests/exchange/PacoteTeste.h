#pragma once

#include "backup/Compactacao.h"
#include "core/Windows1252.h"
#include "exchange/EscritaPacote.h"
#include "support/ArquivosTeste.h"
#include "support/FiguraTeste.h"
#include "support/LivroTeste.h"

#include <QFile>

namespace panelora::teste {

inline void GravarBytes(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly)) arquivo.write(bytes);
}

// A small PNG picture; `tom` makes the bytes differ.
inline QByteArray FiguraPng(int tom = 0) {
    return FiguraLisa({5, 4}, QColor::fromHsv(tom % 360, 200, 200), "PNG");
}

// A container of `texto` (Windows-1252) at `caminho`, as a package file.
inline void GravarPacote(const QString& caminho, const QString& texto) {
    QByteArray container;
    qint32 codigo = 0;
    CompactarDados(CodificarWindows1252(texto), container, 9, codigo, true);
    GravarBytes(caminho, container);
}

// The text inside a package file; empty when it does not unpack.
inline QString TextoDoPacote(const QString& caminho) {
    QByteArray texto;
    qint32 codigo = 0;
    if (!DescompactarDados(teste::BytesArquivo(caminho), texto, codigo, -1)) return {};
    return DecodificarWindows1252(texto);
}

// The signature line and a block with just a name and a method, for hand-made packages.
inline QString CabecalhoPacote() {
    return AssinaturaPacote() + QStringLiteral("\r\n");
}
inline QString BlocoSimples(const QString& nome) {
    return QStringLiteral("<RECEITA>\r\n<NOME>") + nome +
           QStringLiteral(
               "</NOME>\r\n<MODO>Misture.</MODO>\r\n<INGREDIENTES>\r\n<ITEM>\r\n"
               "<INGREDIENTE>sal</INGREDIENTE>\r\n<QUANTIDADE></QUANTIDADE>\r\n"
               "<UNIDADE></UNIDADE>\r\n</INGREDIENTES>\r\n");
}

}  // namespace panelora::teste
