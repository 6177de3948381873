#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace panelora {

// The local socket's path: one per user and program folder, so two folders are two books
// and two copies. It lives in the user's runtime folder, or else in a folder of the user's
// own (mode 0700) in the temporary folder; empty when neither can be had.
QString NomeInstancia(const QString& pastaAplicacao);

// The package a start names: the arguments joined with every double quote removed, so a
// path with spaces arrives whole whether or not the shell quoted it. Empty for none.
QString PacoteDaLinhaDeComando(const QStringList& argumentos);

// The single-instance rule: the first copy listens on the name; a later one finds it and
// sends a request.
class InstanciaUnica : public QObject {
    Q_OBJECT
  public:
    // Becomes the first copy unless one answers on `nome`; a socket left by a crashed copy
    // is replaced. Whatever else stands at `nome` (a folder, a file), or no name at all,
    // leaves it the first copy, without a socket for later ones to find.
    explicit InstanciaUnica(QString nome, QObject* pai = nullptr);

    bool Primeira() const { return !outraCopia_; }
    // From a later copy: the list is to show what it imported, or the window to come up.
    bool PedirAtualizacao() const { return Enviar(kAtualizar); }
    bool PedirAtivacao() const { return Enviar(kAtivar); }

  Q_SIGNALS:
    void AtualizacaoPedida();
    void AtivacaoPedida();

  private:
    static constexpr char kAtualizar[] = "atualizar";
    static constexpr char kAtivar[] = "ativar";

    bool Enviar(const char* pedido) const;
    void AoReceber(const QByteArray& linha);

    QString nome_;
    bool outraCopia_ = false;
};

}  // namespace panelora
