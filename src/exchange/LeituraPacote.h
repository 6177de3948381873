#pragma once

#include "livro/Receita.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace panelora {

// The package text as the reader sees it: the bytes read field by field, a field ending at
// a comma or a line end, each followed by CR LF. The reader keeps the package's bytes and
// converts only the values it takes: a tag holds no comma or line end, so it is found at
// the same place in both, and a value read from the bytes with TextoValor is the text the
// whole would give.
QString TextoCampos(QByteArrayView bytes);
// A value inside the package's bytes, as TextoCampos of the whole renders that part.
QString TextoValor(QByteArrayView valor);

// The bytes between the first "<TAG>" and the first "</TAG>" after it, CR LF kept; empty
// when either is missing.
QByteArrayView PegarValorTag(QByteArrayView bloco, QByteArrayView tag);

// Commas back from "\VG/".
QString Desescapar(QStringView valor);

// Gravacao: the disk took no unpacked copy.
enum class ErroPacote { Nenhum, Corrompido, Invalido, Gravacao };

// A recipe as a block gives it, without its picture; nothing for a block without a name.
std::optional<Receita> LerReceitaPacote(QByteArrayView bloco);

// The block's picture bytes when they hold a picture of a sane size; empty otherwise.
QByteArray LerFiguraPacote(QByteArrayView bloco);

// The name a block's row shows.
QString NomeBloco(QByteArrayView bloco);

}  // namespace panelora
