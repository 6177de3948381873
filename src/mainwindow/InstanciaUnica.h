#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace panelora {

// The local socket's name: one per user and program folder, so two folders are two books
// and two copies.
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
    // is replaced.
    explicit InstanciaUnica(QString nome, QObject* pai = nullptr);

    bool Primeira() const { return servidor_ != nullptr; }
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
    void AoConectar();

    QString nome_;
    QLocalServer* servidor_ = nullptr;
};

}  // namespace panelora
