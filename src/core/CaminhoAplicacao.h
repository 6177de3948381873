#pragma once

#include <QString>

namespace panelora {

// Where the program keeps its book, pictures and working files, always ending with "/":
// PANELORA_PASTA when set; else the executable's folder when it already holds the book
// and is writable (a portable copy); else the per-user data folder.
QString CaminhoAplicacao();

// The same choice with its inputs given, for tests.
QString EscolherPastaPrograma(const QString& pastaDaVariavel, const QString& pastaExecutavel,
                              const QString& pastaUsuario);

}  // namespace panelora
