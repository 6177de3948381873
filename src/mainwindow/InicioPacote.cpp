/*
 * Decides what a start does, depending on whether another copy already runs and whether the
 * command line names a package. Later copies send requests through InstanciaUnica, whose signals
 * AtenderInstancia connects to the first copy's window.
 */
#include "mainwindow/InicioPacote.h"

#include "core/Ampulheta.h"
#include "exchange/frmImportacao.h"
#include "livro/BancoDados.h"
#include "livro/EsquemaBanco.h"
#include "livro/LivroReceitas.h"
#include "mainwindow/frmPrincipal.h"

namespace panelora {

std::unique_ptr<InstanciaUnica> AplicarInstanciaUnica(Dialogos& dialogos, const QString& pasta,
                                                      const QStringList& argumentos) {
    const QString pacote = PacoteDaLinhaDeComando(argumentos);
    auto instancia = std::make_unique<InstanciaUnica>(NomeInstancia(pasta));
    if (!instancia->Primeira()) {
        if (pacote.isEmpty()) {
            instancia->PedirAtivacao();
        } else {
            // The import finishes before the request is sent, so the first copy's list is
            // refreshed with the new recipes already stored.
            ImportarPacote(dialogos, pasta, pacote);
            instancia->PedirAtualizacao();
        }
        dialogos.EncerrarPrograma();
    }
    if (!pacote.isEmpty()) ImportarPacote(dialogos, pasta, pacote);
    return instancia;
}

void ImportarPacote(Dialogos& dialogos, const QString& pasta, const QString& pacote) {
    // Opens its own connection to the book, closed when the function returns; the main window need
    // not exist.
    BancoDados banco(pasta + QString::fromUtf16(kNomeArquivoBanco), &AvisoOcupadoAmpulheta);
    LivroReceitas livro(banco, pasta);
    frmImportacao janela(livro, dialogos, QDate::currentDate());
    janela.CarregarReceitas(pacote);
    janela.exec();
}

void AtenderInstancia(InstanciaUnica& instancia, frmPrincipal& janela) {
    QObject::connect(&instancia, &InstanciaUnica::AtualizacaoPedida, &janela,
                     &frmPrincipal::imgLstRcta_Click);
    QObject::connect(&instancia, &InstanciaUnica::AtivacaoPedida, &janela, [&janela] {
        // showNormal brings back a minimised window, which raise alone would not do.
        janela.showNormal();
        janela.raise();
        janela.activateWindow();
    });
}

}  // namespace panelora
