#pragma once

#include "backup/EntradasBackup.h"

#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace panelora {

class Progresso;

enum class Preparo { Pronto, Invalido, Indisponivel };

// A backup put back in place, in two steps with the question between them. Nothing of the
// book or of Fotos changes until the whole backup is known good; the working files go with
// the object.
class RestauracaoBackup {
  public:
    explicit RestauracaoBackup(QString pastaAplicacao);
    ~RestauracaoBackup();
    RestauracaoBackup(const RestauracaoBackup&) = delete;
    RestauracaoBackup& operator=(const RestauracaoBackup&) = delete;

    // Unpacks `arquivo` into the Restore folder, checks every entry and writes the book it
    // holds beside the live one, where it must pass the engine's integrity check.
    // Indisponivel when the program folder cannot take the files.
    Preparo Preparar(const QString& arquivo);

    // After Pronto: the new book takes the place of the live one in one rename, the one it
    // replaces kept as dadosr.lst.anterior; then each picture is written beside its name
    // and renamed. False when a file could not be written.
    bool Aplicar(Progresso& progresso);

  private:
    bool SubstituirLivro();

    QString pasta_;
    QString conteudo_;
    std::vector<EntradaBackup> entradas_;
    std::unique_ptr<QTemporaryFile> livroNovo_;
};

}  // namespace panelora
