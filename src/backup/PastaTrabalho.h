#pragma once

#include <QString>

namespace panelora {

// The backup's and the restore's working files. Each is made new under a name no other
// process can guess and holds a lock while its owner lives, so a later start tells the
// leftovers of a killed run from the files of one still running.

// Whether `caminho` is a folder itself, not a link to one elsewhere.
bool PastaReal(const QString& caminho);

// Removes `caminho` (a file, a folder with what it holds, or a link itself) unless the process
// that made it still holds its lock.
void RemoverSeAbandonado(const QString& caminho);

// The lock RemoverSeAbandonado respects, taken on the open descriptor of a working file or
// folder; it goes with the descriptor.
bool TravarTrabalho(int descritor);

// Only one process at a time changes which book and pictures the program folder holds.
class TravaPasta {
  public:
    explicit TravaPasta(const QString& pastaAplicacao);
    ~TravaPasta();
    TravaPasta(const TravaPasta&) = delete;
    TravaPasta& operator=(const TravaPasta&) = delete;

  private:
    int descritor_;
};

}  // namespace panelora
