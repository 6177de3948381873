/*
 * Starts the program in a fixed order: the book's file and folder first, then the single-instance
 * check, and only then the main window, which is shown before its book is prepared.
 */
#include "mainwindow/IniciarPrograma.h"

#include "backup/AcertoPastaLivro.h"
#include "core/CaminhoAplicacao.h"
#include "core/MostrarErro.h"
#include "livro/EsquemaBanco.h"
#include "mainwindow/EnderecoSite.h"
#include "mainwindow/InicioPacote.h"

#include <QDateTime>

namespace panelora {

std::unique_ptr<frmPrincipal> IniciarPrograma(DialogosQt& dialogos, const QStringList& argumentos) {
    const QString pasta = CaminhoAplicacao();
    ExecutarProtegido(dialogos, [&] {
        const QString livro = pasta + QString::fromUtf16(kNomeArquivoBanco);
        CriarBancoSeAusente(livro);
        AcertarPastaLivro(pasta);
    });
    auto instancia = AplicarInstanciaUnica(dialogos, pasta, argumentos);
    auto janela = std::make_unique<frmPrincipal>(DependenciasPrincipal{
        pasta, dialogos, static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()), QLocale(),
        EnderecoSite()});
    AtenderInstancia(*instancia, *janela);
    // Ownership passes from the unique_ptr to the window, so the instance lives as long as the
    // window and is deleted with it.
    instancia.release()->setParent(janela.get());
    dialogos.DefinirJanela(janela.get());
    janela->show();
    janela->PrepararLivro();
    janela->SincronizarPastaLembrada();
    return janela;
}

}  // namespace panelora
