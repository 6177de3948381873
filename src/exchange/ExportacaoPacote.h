#pragma once

#include "livro/LivroReceitas.h"

#include <QString>

#include <optional>
#include <vector>

namespace panelora {

class Progresso;

// The package the program writes and sends, in the program folder.
inline constexpr char16_t kNomePacote[] = u"PacoteReceita.pn$";

enum class FiltroTipo { Enviaveis, Todos };

// The recipes a package takes, by name: those of `escolhidas` (every stored one when none
// is given) that are still stored and, with Enviaveis, whose type is below 2, an empty one
// counting as 0.
std::vector<qint64> OrdemPacote(LivroReceitas& livro,
                                const std::optional<std::vector<qint64>>& escolhidas,
                                FiltroTipo filtro);

struct PacoteGerado {
    bool gerado = false;
    // "<LI>" and the name for every packed recipe, in package order, for the message.
    QString listaReceitas;
};

QString TextoGerandoPacote();

// The recipes, in the order given, written as a package at `destino`: the text goes into
// a working file in the program folder, which is packed and removed. `progresso` runs
// twice under TextoGerandoPacote(): a step per recipe, then one per block packed, as the
// pictures' Base64 make the packing the longer part. `gerado` is false when packing failed.
PacoteGerado GerarPacote(LivroReceitas& livro, const std::vector<qint64>& ids,
                         const QString& destino, Progresso* progresso = nullptr);

}  // namespace panelora
