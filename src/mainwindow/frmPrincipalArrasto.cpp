// Files and folders dropped on the window: another program's recipes go to the import window.
#include "mainwindow/PainelListaReceitas.h"
#include "mainwindow/ReceitasOutrosProgramas.h"
#include "mainwindow/frmPrincipal.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace panelora {
namespace {

QString ArquivoSolto(const QMimeData* dados) {
    if (!dados->hasUrls() || dados->urls().isEmpty()) return {};
    const QUrl url = dados->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void frmPrincipal::dragEnterEvent(QDragEnterEvent* evento) {
    // What the file holds is read on the drop: a large one would stall the drag.
    if (!ArquivoSolto(evento->mimeData()).isEmpty()) evento->acceptProposedAction();
}

void frmPrincipal::dropEvent(QDropEvent* evento) {
    const QString arquivo = ArquivoSolto(evento->mimeData());
    if (arquivo.isEmpty() || processamento_.blnProcessando()) return;
    evento->acceptProposedAction();
    std::optional<ReceitasImportadas> lidas = LerOutroProgramaOcupado(contexto_, arquivo);
    if (lidas && Lista()->ImportarOutroPrograma(std::move(*lidas))) imgLstRcta_Click();
}

}  // namespace panelora
