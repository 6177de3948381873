#pragma once

#include "core/Dialogos.h"
#include "render/frmImpressao.h"

#include <QPagedPaintDevice>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>

class QWidget;

namespace panelora {

class DesenhoParalelo;
class FilaImpressao;
class Progresso;

// The current printer for the rest of the run: a system print queue or a PDF file, with
// the settings the options window last gave it.
class ControleImpressao {
  public:
    ControleImpressao(Dialogos& dialogos, QWidget* janela);
    ~ControleImpressao();

    // The list's last entry, after the system's queues.
    static QString NomeDestinoPdf() { return QStringLiteral("Arquivo PDF"); }

    // Shows frmImpressao (with its servings choice when `comPorcoes`) and takes its choice;
    // for the PDF entry also asks for the file. False when nothing is to be printed.
    bool EscolherImpressora(bool comPorcoes);
    // One job on the chosen printer, drawn on a printing thread from the pieces `documento`
    // hands over, `progresso` keeping the window painted to the job's end. False when the
    // PDF file could not be written.
    bool Imprimir(const std::function<void(DesenhoParalelo&)>& documento, Progresso& progresso);
    // The servings the last choice asked stored recipes to print for.
    const EscalaPedida& Escala() const { return escala_; }
    // How many times Imprimir draws the document: a PDF's copies are drawn one by one.
    int CopiasDesenhadas() const { return paraPdf_ ? std::max(opcoesPdf_.copias, 1) : 1; }

  private:
    // Null when no queue can be had.
    FilaImpressao* Fila();
    OpcoesImpressao OpcoesAtuais();

    Dialogos& dialogos_;
    QWidget* janela_;
    // Built on the first print: asking the system for its queues takes a while.
    std::unique_ptr<FilaImpressao> fila_;
    bool procurada_ = false;
    bool paraPdf_ = false;
    QString arquivoPdf_;
    OpcoesImpressao opcoesPdf_;
    EscalaPedida escala_;
};

}  // namespace panelora
