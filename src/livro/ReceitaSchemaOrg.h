#pragma once

#include "livro/Receita.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <vector>

namespace panelora {

// The one mapping between the book's recipes and schema.org `Recipe` objects, which web
// pages, recipe folders and other programs' exports all speak.

// At most this many ingredient lines are taken from one recipe; the rest are dropped with
// a notice.
inline constexpr qsizetype kMaximoIngredientesLidos = 1000;

// A recipe read from an object, with what the book holds elsewhere or not at all.
struct ReceitaSchemaOrg {
    Receita receita;
    QStringList figuras;  // the picture's addresses as the object gives them, best first
    QStringList avisos;   // what was cut or left out, in the cook's words
};

// Where an object was found, for what it does not say itself.
struct OrigemReceita {
    QString endereco;  // the page's address, kept in the notes
    QString nomeSite;  // the origin of a recipe without a cuisine
};

// Whether `@type` names a Recipe (a text or a list, with or without the vocabulary's prefix).
bool EhObjetoReceita(const QJsonObject& objeto);

// Every Recipe object under `raiz`: itself, in a list, an `@graph`, a `mainEntity`, any
// depth; a recipe's own parts are not searched for further recipes.
std::vector<QJsonObject> ObjetosReceita(const QJsonValue& raiz);

ReceitaSchemaOrg LerReceitaSchemaOrg(const QJsonObject& objeto, const OrigemReceita& origem);

// The stored recipe as a Recipe object; its picture as a path relative to the book folder.
QJsonObject EscreverReceitaSchemaOrg(const Receita& receita);

}  // namespace panelora
