#pragma once

#include "livro/BancoDados.h"

#include <QByteArrayView>
#include <QString>

#include <mutex>
#include <vector>

namespace panelora {

class Progresso;

// Picture files that change together with a book transaction. Until the commit, a new
// picture waits under a staged name and a dropped one is moved aside, both in the pending
// folder and both marked with the transaction's generation: the number it writes into the
// book's user_version. A crash anywhere leaves the book's generation to tell, at the next
// start, which changes were committed (finished then) and which were not (undone).
class AlteracaoFiguras {
  public:
    // Opens a generation: to be made inside the transaction, before any other change.
    AlteracaoFiguras(BancoDados& banco, QString pastaFotos);
    // Undoes whatever was not confirmed.
    ~AlteracaoFiguras();
    AlteracaoFiguras(const AlteracaoFiguras&) = delete;
    AlteracaoFiguras& operator=(const AlteracaoFiguras&) = delete;

    // A copy of the file `origem` staged to become the picture `nome`; false when `origem`
    // cannot be read. Throws as Gravar does.
    bool Substituir(const QString& nome, const QString& origem);
    // `bytes` staged to become the picture `nome`; false when the name is not one of a
    // picture. A disk that refuses them throws ErroBanco, as does a pending folder that is
    // not a real folder of the book: the transaction then stores nothing. Safe to call from
    // several threads at once.
    bool Gravar(const QString& nome, QByteArrayView bytes);
    // The picture `nome` moved aside to go with the commit; a missing file is no error. Safe
    // beside Gravar on other threads.
    void Remover(const QString& nome);
    // Whether the picture `nome` is stored (a valid name whose file is there).
    bool Existe(const QString& nome) const;
    // Flushes the staged pictures to disk and commits `transacao`, the one this change was
    // made in; then staged pictures take their names and the ones moved aside are deleted.
    // A picture that cannot be flushed throws ErroBanco before the commit. With `progresso`,
    // the flushing runs on another thread, the window kept painted.
    void Confirmar(Transacao& transacao, Progresso* progresso = nullptr);

  private:
    struct Passo {
        QString final;
        QString provisorio;
        bool novo;
    };
    QString Provisorio(const QString& nome, const char16_t* sufixo) const;
    void GravarNoDisco() const;
    void Desfazer();

    QString pastaFotos_;
    int geracao_;
    std::mutex passosEmUso_;
    std::vector<Passo> passos_;
    bool confirmada_ = false;
};

// The committed generation of the book.
int LerGeracao(BancoDados& banco);

// At start-up: finishes the picture changes of committed transactions and undoes the
// rest, as a crash may have left them.
void ConcluirFigurasPendentes(BancoDados& banco, const QString& pastaFotos);

}  // namespace panelora
