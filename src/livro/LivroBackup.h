#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace panelora {

class LivroReceitas;

// The picture names the book's recipes hold, each once, as stored.
QStringList FigurasLivro(LivroReceitas& livro);

// A consistent copy of the book file at `caminhoLivro` into `destino`, taken through the
// engine while any other writer waits, never the raw bytes of a file being written. Throws
// ErroBanco. `aCadaPasso` is called after each kPaginasPorPasso pages copied.
inline constexpr int kPaginasPorPasso = 256;
void FotografarLivro(const QString& caminhoLivro, const QString& destino,
                     const std::function<void()>& aCadaPasso = {});
// How many times FotografarLivro calls `aCadaPasso` on the book as it is now.
qint64 PassosFotografia(LivroReceitas& livro);

// Whether `caminho` is a sound book: an engine file that passes its integrity check and
// holds the two recipe tables. Never throws.
bool LivroIntegro(const QString& caminho);

// Readies the book file `novo` to take the place of `atual`: a journal a crash left beside
// `atual` is rolled back into it now, as it belongs to it and not to `novo`; and `novo` is given
// another change counter when both show the same, so that whoever keeps values read from the
// book sees the change. Throws ErroBanco.
void PrepararSubstituicaoLivro(const QString& novo, const QString& atual);

}  // namespace panelora
