/*
 * Implements the Dialogos interface with Qt widgets shown over one shared parent window. That
 * window can be supplied after construction, so the object can exist before it does. The default
 * arguments live in Dialogos and are not repeated here, so calls that rely on them must go through
 * the base type.
 */
#pragma once

#include "core/Dialogos.h"

class QWidget;

namespace panelora {

// The production dialog seam: Qt message boxes and file dialogs, xdg-open.
class DialogosQt : public Dialogos {
  public:
    explicit DialogosQt(QWidget* janela = nullptr) : janela_(janela) {}
    // Affects dialogs opened from now on; nullptr leaves them without a parent.
    void DefinirJanela(QWidget* janela) { janela_ = janela; }

    void Mensagem(const QString& texto, IconeMensagem icone, const QString& titulo) override;
    bool Perguntar(const QString& texto, const QString& titulo) override;
    bool PerguntarSimPadrao(const QString& texto, const QString& titulo) override;
    Resposta PerguntarSimNaoCancelar(const QString& texto, const QString& titulo) override;
    QString AbrirArquivo(const QString& titulo, const QString& filtro,
                         const QString& pasta) override;
    QString SalvarArquivo(const QString& titulo, const QString& filtro,
                          const QString& caminhoSugerido) override;
    QString PedirTexto(const QString& texto, const QString& titulo) override;
    std::optional<int> Escolher(const QString& texto, const QStringList& opcoes,
                                const QString& titulo) override;
    QString EscolherPasta(const QString& titulo, const QString& pasta) override;
    void AbrirNoSistema(const QString& enderecoOuArquivo, std::function<void()> seFalhar) override;
    [[noreturn]] void EncerrarPrograma() override;
    [[noreturn]] void EncerrarPorErro() override;

  private:
    // Not owned; it must outlive its use here or be replaced through DefinirJanela.
    QWidget* janela_;
};

// "Imagens|*.bmp;*.jpg" as Qt writes it: "Imagens (*.bmp *.jpg)"; pairs separated by "|".
QString FiltroQt(const QString& filtro);

}  // namespace panelora
