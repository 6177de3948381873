#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

namespace panelora {

class SaidaDescritor;

// A file that replaces `final` only once it is whole. It is written under a name beside
// `final` that no other process can guess, created new so that nothing planted there (a
// link, an earlier file) is ever written through; Confirmar checks every step down to the
// disk and renames it into place, which replaces a link at `final` rather than following
// it. Dropped unconfirmed, it leaves nothing behind.
class ArquivoTrabalho {
  public:
    explicit ArquivoTrabalho(QString final);
    ~ArquivoTrabalho();
    ArquivoTrabalho(const ArquivoTrabalho&) = delete;
    ArquivoTrabalho& operator=(const ArquivoTrabalho&) = delete;

    // False when the working file could not be created.
    bool Aberto() const { return descritor_ >= 0; }
    // The device to write into; a failed write is remembered and fails Confirmar.
    QIODevice& Dispositivo();
    bool Escrever(QByteArrayView bytes);
    // Writes out, syncs, closes and renames into place; false, with nothing left of the
    // working file and `final` as it was, when any of it failed.
    bool Confirmar();
    // What the device holds written out, for a working file read back and then dropped
    // rather than confirmed; false when any write failed.
    bool Descarregar();
    // Drops what was written.
    void Descartar();
    // Where it is written until Confirmar.
    const QString& Provisorio() const { return provisorio_; }

  private:
    QString final_;
    QString provisorio_;
    int descritor_ = -1;
    std::unique_ptr<SaidaDescritor> dispositivo_;
};

// A new file at `caminho` open for writing, whatever stood at that name (a link, a leftover)
// removed first and never written through; -1 when it could not be made.
int CriarArquivoNovo(const QString& caminho);

// `arquivo` opened for reading and writing on a scratch file in `pasta` that has no name
// (or loses it at once), so no link is followed and a crash leaves nothing; false when it
// could not be made.
bool AbrirArquivoRascunho(QFile& arquivo, const QString& pasta);

// Whether `nomeArquivo` is the name of a working file, as a killed run may leave one.
bool EhArquivoTrabalho(const QString& nomeArquivo);

// `bytes` written to `final` through an ArquivoTrabalho; false when it failed.
bool GravarArquivoTrabalho(const QString& final, QByteArrayView bytes);

// A folder the program writes into, `relativa` below the book folder `pastaLivro`: made
// when missing, and its path when every part of it is a real folder (no link), so that what
// is written there stays inside the book folder. Nothing when it is not.
std::optional<QString> PastaDeTrabalho(const QString& pastaLivro, const QString& relativa);

// The message that stops a job whose folder is not a real folder inside the book folder.
QString TextoPastaInsegura(const QString& pasta);

}  // namespace panelora
