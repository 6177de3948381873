#pragma once

#include "livro/LivroReceitas.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace panelora {

struct ResultadoExportacaoPasta {
    int gravadas = 0;   // folders written or rewritten
    int iguais = 0;     // folders that already held the recipe as it is
    int removidas = 0;  // folders of recipes the book no longer has
    QStringList erros;  // what could not be written, one line each
};

// The recipes `ids` (every recipe when empty) as a Nextcloud Cookbook folder tree in
// `pasta`: one folder each, named after the recipe in a form every file system takes, with
// its schema.org "recipe.json" and its picture as "full.jpg". An earlier export there is
// updated in place: a folder is rewritten only when its recipe changed, the folders of
// recipes since deleted go, and files and folders not ours are left alone. Each file is
// written beside its final name and renamed.
ResultadoExportacaoPasta ExportarPasta(LivroReceitas& livro, const QString& pasta,
                                       const std::vector<qint64>& ids, const QDateTime& agora);

// A recipe's folder as the export writes it, but for the time of writing ("dateModified"):
// its "recipe.json" object, marked "panelora:ID" in "identifier", and "full.jpg" (a JPEG,
// empty for none).
struct ConteudoPastaReceita {
    QJsonObject objeto;
    QByteArray foto;
};
ConteudoPastaReceita ConteudoPasta(LivroReceitas& livro, const Receita& receita);

// The id of our recipe that a folder's "identifier" marks; none for another program's mark.
std::optional<qint64> IdMarcado(const QString& identificador);

// Writes the folder `destino`, made when missing and refused when a link, each file beside its
// final name and renamed; `foto` absent leaves the picture (and its thumbnails) as they are,
// empty removes it. False when any of it failed.
bool GravarPastaReceita(const QString& destino, const QJsonObject& objeto,
                        const std::optional<QByteArray>& foto);

// The counts of an export, in one line.
QString TextoResultadoExportacaoPasta(const ResultadoExportacaoPasta& resultado);

// A recipe's name as a folder name: no separators, control or reserved characters, no
// leading dot, no trailing dot or space, at most 100 characters; "Receita" when nothing is
// left.
QString NomePastaReceita(const QString& nome);

}  // namespace panelora
