#pragma once

#include "exchange/EmailPacote.h"
#include "livro/LivroPacotes.h"
#include "livro/LivroReceitas.h"

#include <QString>

namespace panelora {

class Progresso;

// The package the program writes and sends, in the program folder.
inline constexpr char16_t kNomePacote[] = u"PacoteReceita.pn$";

struct PacoteGerado {
    bool gerado = false;
    qint64 receitas = 0;
};

QString TextoGerandoPacote();

// The chosen recipes written as a package at `destino`, each packed as it is read, so a book
// of any size is exported in the memory of a few blocks. `progresso` runs under
// TextoGerandoPacote(), a step per recipe and per block packed. `gerado` is false when writing
// failed, and then an older `destino` is left as it was.
PacoteGerado GerarPacote(LivroReceitas& livro, const EscolhaPacote& escolha, const QString& destino,
                         Progresso* progresso = nullptr);

// The names of the recipes such a package holds, read from the book again when asked for.
NomesPacote NomesDoPacote(LivroReceitas& livro, const EscolhaPacote& escolha);

}  // namespace panelora
