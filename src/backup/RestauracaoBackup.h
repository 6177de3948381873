#pragma once

#include "backup/EntradasBackup.h"
#include "backup/TrocaLivro.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace panelora {

class Progresso;

enum class Preparo { Pronto, Invalido, Indisponivel, PastaInsegura };

// What the question before a restore tells of the backup.
struct ResumoBackup {
    QDateTime data;  // when the backup file was written
    qint64 receitas = 0;
};

// A backup put back in place, in two steps with the question between them. Nothing of the
// book or of Fotos changes until the whole backup is known good, and then the book and
// every picture change as one (TrocaLivro); the working files go with the object.
class RestauracaoBackup {
  public:
    explicit RestauracaoBackup(QString pastaAplicacao);
    ~RestauracaoBackup();
    RestauracaoBackup(const RestauracaoBackup&) = delete;
    RestauracaoBackup& operator=(const RestauracaoBackup&) = delete;

    // Unpacks `arquivo` into the Restore folder, checks every entry and writes the book it
    // holds aside, where it must pass the engine's integrity check. Indisponivel when the
    // program folder cannot take the files, PastaInsegura when Restore or Fotos is not a real
    // folder of its own (PastaRecusada() names it). `progresso`, when given, shows the
    // unpacking; the caller ends it.
    Preparo Preparar(const QString& arquivo, Progresso* progresso = nullptr);
    const QString& PastaRecusada() const { return pastaRecusada_; }
    // After Pronto.
    const ResumoBackup& Resumo() const { return resumo_; }

    // After Pronto: the backup's book and pictures take the place of the live ones, what
    // they replace kept for Desfazer. False when a file could not be written; then nothing
    // changed, or (a failure after the change was made) the next start finishes it.
    bool Aplicar(Progresso& progresso);

  private:
    QString pasta_;
    std::unique_ptr<QTemporaryFile> conteudo_;
    std::vector<EntradaBackup> entradas_;
    std::unique_ptr<PreparoTroca> troca_;
    ResumoBackup resumo_;
    QString pastaRecusada_;
};

enum class Desfeita { Desfeita, NadaADesfazer, Falhou };

// The book and pictures the last restore (or undo) replaced put back, the ones they replace
// kept in turn, so undoing twice restores again.
Desfeita DesfazerRestauracao(const QString& pastaAplicacao);

// The question before a restore, naming the backup's date and size.
QString PerguntaRestauracao(const ResumoBackup& resumo);
// The message after a restore, saying how to undo it.
QString SucessoRestauracao();

}  // namespace panelora
