#pragma once

#include "livro/LinhaIngrediente.h"
#include "livro/TabelaUnidades.h"

#include <QHash>
#include <QString>

#include <optional>

namespace panelora {

// A quantity read as a number; a range ("2 a 3") has its two ends, a single number twice.
struct QuantidadeLida {
    double minimo = 0;
    double maximo = 0;

    bool operator==(const QuantidadeLida&) const = default;
};

// A free-text ingredient line ("2 xícaras (chá) de farinha de trigo") split the way a
// Brazilian cook writes it. The parts are the line's own words, so joining them with
// TextoLinha gives the line back; what is neither quantity nor unit stays in `linha.nome`.
// The "de" joining a unit to its ingredient is kept at the end of the unit ("xícaras (chá)
// de"), so the name is the ingredient alone and the line still reads as written.
// A quantity is read only at the line's start and a unit only right after it: "suco de 2
// limões" and "3 ovos" have none.
struct IngredienteLido {
    LinhaIngrediente linha;
    std::optional<QuantidadeLida> valor;  // absent when the line has no quantity
};

IngredienteLido LerLinhaIngrediente(const QString& texto);

// A stored quantity text read whole ("1 e 1/2", "2 a 3", "meia", "½"); none when it is empty
// or not a quantity ("a gosto").
std::optional<QuantidadeLida> LerQuantidade(const QString& texto);

// A stored unit text ("xícaras (chá) de") read against the table.
struct UnidadeLida {
    const UnidadeMedida* medida = nullptr;
    bool deAntes = false;  // "de xícara", as in "2/3 de xícara"
    QString forma;         // the unit's own words as written
    QString ligacao;       // the "de" after them as written; empty for none
};

// None when the text names no unit of the table, or holds more than one.
std::optional<UnidadeLida> LerUnidade(const QString& texto);

// Whether a name says its line has no quantity to scale or add ("sal a gosto", "óleo para
// fritar"), and the name without those words ("sal", "óleo").
bool MarcadaSemQuantidade(const QString& texto);
QString NomeSemMarcas(const QString& texto);

// A line of the book read for scaling and adding. A line whose quantity and unit fields are
// empty is read from its name, where an imported or hand-typed line may hold them all; a line
// marked "a gosto" has no quantity.
struct LinhaMedida {
    LinhaIngrediente linha;
    std::optional<QuantidadeLida> valor;
    std::optional<UnidadeLida> unidade;
    bool marcada = false;  // "a gosto", "para fritar"...
};

LinhaMedida MedirLinha(const LinhaIngrediente& linha);

// MedirLinha over many lines, each distinct quantity, unit and name read once: a book writes
// the same few of them over and over.
class MedidorLinhas {
  public:
    LinhaMedida Medir(const LinhaIngrediente& linha);

  private:
    QHash<QString, std::optional<QuantidadeLida>> quantidades_;
    QHash<QString, std::optional<UnidadeLida>> unidades_;
    QHash<QString, bool> marcados_;
};

}  // namespace panelora
