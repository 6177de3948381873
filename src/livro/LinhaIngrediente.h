#pragma once

#include <QString>

namespace panelora {

// Separates the three fields of an ingredient line's tag.
inline constexpr char16_t kSeparadorEtiqueta = u'\u00A0';

struct LinhaIngrediente {
    QString quantidade;
    QString unidade;
    QString nome;

    bool operator==(const LinhaIngrediente&) const = default;
};

// A line from typed or stored parts: each trimmed, and a non-breaking space inside a part
// turned into a plain one, since it would shift the fields of the tag.
LinhaIngrediente NovaLinhaIngrediente(const QString& quantidade, const QString& unidade,
                                      const QString& nome);

// "2 xícaras farinha": the parts that are not empty, one space between them.
QString TextoLinha(const LinhaIngrediente& linha);

// Quantity, unit and name joined by kSeparadorEtiqueta, empty fields included.
QString EtiquetaLinha(const LinhaIngrediente& linha);

// The key of a line added after the node keyed `chaveUltimoNo` ("R" is the root): one
// above its number, so keys never repeat while lines are only appended.
QString ChaveNovaLinha(const QString& chaveUltimoNo);

// The key of a line loaded into a tree of `nosNaArvore` nodes, the root included.
QString ChaveLinhaCarregada(int nosNaArvore);

}  // namespace panelora
