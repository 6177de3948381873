#pragma once

#include "livro/LivroReceitas.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

namespace panelora {

class Progresso;

// What one sync did, counted by recipe.
struct ResultadoSincronia {
    int paraPasta = 0;       // recipes the folder took from the book, new or changed
    int paraLivro = 0;       // recipes the book took from the folder, new or changed
    int conflitos = 0;       // recipes changed on both sides: each side got the other's copy
    int excluidasLivro = 0;  // recipes deleted from the book as their folder was deleted
    int excluidasPasta = 0;  // folders moved to ".lixeira" as their recipe was deleted
    int iguais = 0;          // recipes already the same on both sides
    QStringList avisos;      // folders left alone (a broken recipe.json, a link), one line each
    QStringList erros;       // what failed and waits for the next sync, one line each
};

// The counts in one line, for the terminal and the message panel.
QString TextoResultadoSincronia(const ResultadoSincronia& resultado);

// The folder the book was last synced with; empty when it never was.
QString PastaSincroniaLembrada(LivroReceitas& livro);

// The two-way sync of the book with a Nextcloud Cookbook folder (one folder per recipe with
// its "recipe.json" and "full.jpg"), which a file sync service carries to other devices. Each
// recipe is paired with one folder; what each side held at the last sync is kept in the book,
// so a change is told by content on either side, whoever made it. A change on one side goes to
// the other, one made on both keeps both, a deletion moves the folder into ".lixeira".
//
// The book is read and written through `livro`'s BancoDados: on a worker thread, give it a
// BancoDados and LivroReceitas of its own over the same book file. Either call Sincronizar,
// or Comparar and then ExecutarPasso until it returns false, between the window's events.
class SincroniaPasta {
  public:
    // `agora` dates the conflict copies and the trash's entries.
    SincroniaPasta(LivroReceitas& livro, QString pasta, QDateTime agora);
    ~SincroniaPasta();
    SincroniaPasta(const SincroniaPasta&) = delete;
    SincroniaPasta& operator=(const SincroniaPasta&) = delete;

    // Reads both sides, decides what each recipe needs and remembers the folder in the book.
    // False, with the reason in Resultado().erros, when the folder cannot be synced at all
    // (missing, not a real folder, being synced by another run).
    bool Comparar();
    // The steps ExecutarPasso has left: one per recipe to change, and a last one.
    int PassosRestantes() const;
    // The next step: one recipe's change on both sides, its book side in one transaction
    // with what the sync remembers of it. False when none was left.
    bool ExecutarPasso();
    // Comparar and every step, one step of `progresso` each.
    const ResultadoSincronia& Sincronizar(Progresso* progresso = nullptr);
    const ResultadoSincronia& Resultado() const;

  private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace panelora
