#pragma once

#include "sincronia/SincroniaPasta.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <future>

namespace panelora {

// What a sync on the worker thread hands back to the window.
struct SaidaSincronia {
    ResultadoSincronia resultado;
    bool comparada = false;  // false when the folder could not be synced at all
    // The paths to watch for the next change: the folder, its recipe folders, their files.
    QStringList vigiados;
};

// One sync of the book with a folder on a thread of its own, with a connection of its own to
// the book file: reading a big folder takes longer than the window may stop painting, and the
// window's connection stays on its thread.
class TrabalhoSincronia {
  public:
    // Starts at once; the destructor waits for the thread's end.
    TrabalhoSincronia(QString arquivoBanco, QString pastaAplicacao, QString pasta, QDateTime agora);
    TrabalhoSincronia(const TrabalhoSincronia&) = delete;
    TrabalhoSincronia& operator=(const TrabalhoSincronia&) = delete;

    // Whether it ended, waiting at most `espera` milliseconds.
    bool Concluido(int espera);
    // Steps the comparison found, -1 while it compares; steps done so far.
    int Passos() const { return passos_; }
    int Feitos() const { return feitos_; }
    // Once Concluido.
    SaidaSincronia Saida();

  private:
    SaidaSincronia Executar(const QString& arquivoBanco, const QString& pastaAplicacao,
                            const QString& pasta, const QDateTime& agora);

    std::atomic<int> passos_{-1};
    std::atomic<int> feitos_{0};
    std::future<SaidaSincronia> saida_;
};

}  // namespace panelora
