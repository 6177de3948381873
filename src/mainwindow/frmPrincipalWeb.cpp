// Recipes from web pages into the editor: dropped, pasted or asked for. Other programs'
// files dropped here go to the import window instead.
#include "mainwindow/ImportacaoReceitaWeb.h"
#include "mainwindow/PainelListaReceitas.h"
#include "mainwindow/ReceitasOutrosProgramas.h"
#include "mainwindow/frmPrincipal.h"
#include "web/LeitorReceitasWeb.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace panelora {
namespace {

// The page a drop carries: a saved file, a web address, or an address as text.
QString EntradaSolta(const QMimeData* dados) {
    if (dados->hasUrls() && !dados->urls().isEmpty()) {
        const QUrl url = dados->urls().first();
        if (url.isLocalFile()) return url.toLocalFile();
        if (EhEnderecoWeb(url.toString())) return url.toString();
    }
    const QString texto = dados->text().trimmed();
    return EhEnderecoWeb(texto) ? texto : QString();
}

}  // namespace

void frmPrincipal::ImportarReceitaWeb(const QString& entrada) {
    importacaoWeb_->Importar(entrada);
}

void frmPrincipal::dragEnterEvent(QDragEnterEvent* evento) {
    if (!EntradaSolta(evento->mimeData()).isEmpty()) evento->acceptProposedAction();
}

void frmPrincipal::dropEvent(QDropEvent* evento) {
    const QString entrada = EntradaSolta(evento->mimeData());
    if (entrada.isEmpty()) return;
    evento->acceptProposedAction();
    if (!EhEnderecoWeb(entrada) && !processamento_.blnProcessando())
        if (std::optional<ReceitasImportadas> lidas = LerOutroProgramaOcupado(contexto_, entrada)) {
            if (Lista()->ImportarOutroPrograma(std::move(*lidas))) imgLstRcta_Click();
            return;
        }
    ImportarReceitaWeb(entrada);
}

}  // namespace panelora
