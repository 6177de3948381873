/*
 * Brings recipes of other programs in and writes the book's recipes out to a folder. An import
 * passes through three stages: choosing the input, reading it on a second thread under the busy
 * mark, and offering the result in the import window, which does the storing. Recipes already read
 * can enter at the last stage through the second Importar. Import and export both turn back at
 * once while another action runs.
 */
#include "mainwindow/ReceitasOutrosProgramas.h"

#include "core/Ampulheta.h"
#include "exchange/frmImportacao.h"
#include "formatos/ExportacaoPasta.h"
#include "formatos/ImportacaoOutrosProgramas.h"
#include "mainwindow/OrigemOutroPrograma.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>

#include <optional>
#include <thread>

namespace panelora {
namespace {

// A Nextcloud recipe folder is chosen through the file dialog by its recipe.json.
QString EntradaEscolhida(const QString& arquivo) {
    // For a chosen "/livro/bolo/recipe.json" the answer is the folder "/livro/bolo"; any other
    // path, the empty one of a cancelled dialog included, comes back unchanged.
    const QFileInfo info(arquivo);
    return info.fileName().compare(QStringLiteral("recipe.json"), Qt::CaseInsensitive) == 0
               ? info.path()
               : arquivo;
}

}  // namespace

std::optional<ReceitasImportadas> LerOutroProgramaOcupado(ContextoTela& contexto,
                                                          const QString& entrada) {
    const MarcaOcupado ocupado(contexto.processamento);
    contexto.progresso.Iniciar(QStringLiteral("Lendo as Receitas..."), 0);
    MostrarAmpulheta();
    // A large file or zip is read on another thread, so the window keeps painting; clicks
    // wait, as the busy mark would turn them away anyway.
    std::optional<ReceitasImportadas> lidas;
    QEventLoop espera;
    std::thread leitura([&] {
        lidas = LerOutroPrograma(entrada, {});
        // Queued, so quit runs in the thread that owns espera. If the reading ends before exec
        // begins, the call waits in the event queue and ends the loop once it runs.
        QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
    });
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    // The join comes before lidas is read, since the other thread writes it, and before leitura is
    // destroyed, since destroying a joinable std::thread ends the program.
    leitura.join();
    EsconderAmpulheta();
    contexto.progresso.Concluir();
    return lidas;
}

// An empty entrada means that the user is asked for a file; if it is still empty after the dialog,
// the import ends without a message.
bool ReceitasOutrosProgramas::Importar(QString entrada) {
    if (contexto_.processamento.blnProcessando()) return false;
    if (entrada.isEmpty())
        entrada = EntradaEscolhida(contexto_.dialogos.AbrirArquivo(
            QStringLiteral("Importar Receitas de Outro Programa"),
            QStringLiteral("Receitas de Outros Programas|*.mmf;*.mm;*.txt;*.paprikarecipes;*.zip;"
                           "recipe.json|Todos os Arquivos|*"),
            {}));
    if (entrada.isEmpty()) return false;
    std::optional<ReceitasImportadas> lidas = LerOutroProgramaOcupado(contexto_, entrada);
    if (!lidas) {
        contexto_.dialogos.Mensagem(
            QStringLiteral("%1 não traz receitas de um programa conhecido.").arg(entrada),
            IconeMensagem::Critico);
        return false;
    }
    // The busy mark of the reading ended when LerOutroProgramaOcupado returned; were it still
    // held, the check in the other overload would refuse these recipes.
    return Importar(std::move(*lidas));
}

bool ReceitasOutrosProgramas::Importar(ReceitasImportadas lidas) {
    if (contexto_.processamento.blnProcessando()) return false;
    if (!lidas.erro.isEmpty() || lidas.receitas.empty()) {
        // The reader's own error takes precedence; the general text serves only when it read
        // without error but found no recipe.
        contexto_.dialogos.Mensagem(
            lidas.erro.isEmpty() ? QStringLiteral("Nenhuma receita encontrada.") : lidas.erro,
            IconeMensagem::Critico);
        return false;
    }
    frmImportacao janela(contexto_.livro, contexto_.dialogos, contexto_.hoje(), janela_);
    // The recipes move into the source object, which the window then owns, so lidas must not be
    // used after this.
    janela.CarregarReceitas(std::make_unique<OrigemOutroPrograma>(std::move(lidas)),
                            QStringLiteral("Importação de Receitas de Outro Programa"));
    return janela.exec() == QDialog::Accepted;
}

void ReceitasOutrosProgramas::Exportar(const std::vector<qint64>& ids) {
    if (contexto_.processamento.blnProcessando()) return;
    const QString pasta =
        contexto_.dialogos.EscolherPasta(QStringLiteral("Exportar para Pasta"), {});
    if (pasta.isEmpty()) return;
    ResultadoExportacaoPasta resultado;
    {
        const MarcaOcupado ocupado(contexto_.processamento);
        contexto_.progresso.Iniciar(QStringLiteral("Exportando as Receitas..."), 0);
        MostrarAmpulheta();
        resultado = ExportarPasta(contexto_.livro, pasta, ids, QDateTime::currentDateTime());
        EsconderAmpulheta();
        contexto_.progresso.Concluir();
    }
    // The summary is shown even when there were errors, which follow it one per line and change
    // the icon to the critical one.
    QString texto = TextoResultadoExportacaoPasta(resultado) + u'.';
    if (!resultado.erros.isEmpty()) texto += QStringLiteral("\n\n") + resultado.erros.join(u'\n');
    contexto_.dialogos.Mensagem(
        texto, resultado.erros.isEmpty() ? IconeMensagem::Informacao : IconeMensagem::Critico);
}

}  // namespace panelora
