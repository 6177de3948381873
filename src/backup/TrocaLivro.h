#pragma once

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace panelora {

// Another book and its pictures put in place of the live ones as one change, as a restore
// and its undoing do. Everything is first written in a folder of its own in Restore; one
// rename of that folder is the change, and the next steps, which a later start repeats
// after a crash, only move files. What the change replaces (the book, each picture it
// writes over, and which of its names were absent) is kept as the way back:
// dadosr.lst.anterior and the folder Fotos.anterior.
class PreparoTroca {
  public:
    // Opens the folder; Valido() says whether it could be made.
    explicit PreparoTroca(const QString& pastaAplicacao);
    // What was never confirmed goes.
    ~PreparoTroca();
    PreparoTroca(const PreparoTroca&) = delete;
    PreparoTroca& operator=(const PreparoTroca&) = delete;

    bool Valido() const { return descritor_ >= 0; }
    // `tamanho` bytes of `origem` from `posicao` as the new book, on disk when this returns
    // true; it is then at CaminhoLivro().
    bool GravarLivro(QIODevice& origem, qint64 posicao, qint64 tamanho);
    QString CaminhoLivro() const;

    // `tamanho` bytes of `origem` from `posicao` as the new picture `nome`, written when this
    // returns true; Confirmar waits for every picture to be on disk. A name given twice keeps
    // its last bytes.
    bool GravarFigura(const QString& nome, QIODevice& origem, qint64 posicao, qint64 tamanho);
    // The file `caminho` as the new picture `nome`, sharing its bytes where it can.
    bool LigarFigura(const QString& nome, const QString& caminho);
    // The picture `nome` is not to be there after the change.
    void RemoverFigura(const QString& nome);

    // Makes the change: false with nothing changed when it could not be made, false too
    // when it was made but a later step failed (the next start finishes it).
    bool Confirmar();

  private:
    QString pastaAplicacao_;
    QString pasta_;
    int descritor_ = -1;
    QStringList gravadas_;
    QStringList removidas_;
    bool confirmado_ = false;
};

// Finishes a change a crash left half made; true when none waits or it is done.
bool ConcluirTroca(const QString& pastaAplicacao);

// The undo kept by the last change, as its names say.
QString CaminhoLivroAnterior(const QString& pastaAplicacao);
QString PastaFotosAnteriores(const QString& pastaAplicacao);
// Each name of the undo's pictures: true when Fotos.anterior holds it, false when the change
// wrote it where there was none.
QList<std::pair<QString, bool>> FigurasAnteriores(const QString& pastaAplicacao);

}  // namespace panelora
