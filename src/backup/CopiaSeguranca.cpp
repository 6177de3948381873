/*
 * Takes the backup and restore buttons from click to final message. Both handlers return at once
 * while processing is flagged, and hold a MarcaOcupado until they end, dialogs included. Backup
 * settles the destination first and only then starts RealizarBackup. Restore uses one
 * RestauracaoBackup in two stages: Preparar judges the file, and Aplicar runs only after the user
 * agrees to a question built from Resumo. The pointer is restored before a result message or the
 * restore question appears, so the user never answers one under the hourglass.
 */
#include "backup/CopiaSeguranca.h"

#include "backup/BackupLivro.h"
#include "backup/RestauracaoBackup.h"
#include "core/Ampulheta.h"
#include "core/MostrarErro.h"
#include "core/PastasUsuario.h"
#include "livro/ArquivoTrabalho.h"

#include <QFileInfo>

namespace panelora {
namespace {

const QString kFiltroBackups = QStringLiteral("Arquivos de Backups|*.bck");
const QString kFalhaUnidade = QStringLiteral("Unidade/Diretório Indisponível no Momento!");

// A name the dialog gave back without a folder is not a place to write or read.
bool Escolhido(const QString& caminho) {
    // An empty string has no slash either, so this one test refuses it too: "copia.bck" fails,
    // "/tmp/copia.bck" passes.
    return caminho.contains(u'/');
}

QString TextoBackupNaPastaLivro(const QString& pasta) {
    return QStringLiteral("A cópia de segurança ficaria dentro da pasta do livro de receitas:\n") +
           pasta +
           QStringLiteral(
               "\n\nSe o livro se perder, a cópia se perde com ele. Deseja salvá-la aí "
               "mesmo assim?");
}

}  // namespace

// Only a reference is kept, so the context must outlive this object.
CopiaSeguranca::CopiaSeguranca(ContextoTela& contexto, QObject* pai)
    : QObject(pai), contexto_(contexto) {}

void CopiaSeguranca::imgBackup_Click() {
    if (contexto_.processamento.blnProcessando()) return;
    const MarcaOcupado ocupado(contexto_.processamento);
    Dialogos& dialogos = contexto_.dialogos;
    // The name is joined with no separator, so this relies on PastaDocumentos() ending in a slash.
    const QString sugerido = PastaDocumentos() + QStringLiteral("Panelora-") +
                             contexto_.hoje().toString(u"yyyy-MM-dd") + QStringLiteral(".bck");
    QString destino;
    // Answering no to the warning opens the file dialog again instead of giving up the backup; the
    // way out is a path that Escolhido refuses. A destination outside the application folder ends
    // the loop without a question.
    do {
        destino = dialogos.SalvarArquivo(
            QStringLiteral("Salvar Arquivo de Backup do ") + QString::fromUtf16(kTituloMensagens),
            kFiltroBackups, sugerido);
        if (!Escolhido(destino)) return;
    } while (DentroDaPasta(destino, contexto_.PastaAplicacao()) &&
             !dialogos.Perguntar(TextoBackupNaPastaLivro(contexto_.PastaAplicacao())));
    MostrarAmpulheta();
    // Starts false, so a RealizarBackup that does not run to its end is reported as a failure.
    bool certo = false;
    ExecutarProtegido(
        dialogos, [&] { certo = RealizarBackup(contexto_.livro, destino, contexto_.progresso); });
    contexto_.progresso.Concluir();
    RestaurarPonteiro();
    if (certo)
        dialogos.Mensagem(QStringLiteral("Cópia de Segurança Realizada com Sucesso!"),
                          IconeMensagem::Nenhum);
    else
        dialogos.Mensagem(kFalhaUnidade, IconeMensagem::Critico);
}

void CopiaSeguranca::imgRestore_Click() {
    if (contexto_.processamento.blnProcessando()) return;
    const MarcaOcupado ocupado(contexto_.processamento);
    const QString arquivo = contexto_.dialogos.AbrirArquivo(
        QStringLiteral("Selecione o Arquivo de Backup do ") + QString::fromUtf16(kTituloMensagens),
        kFiltroBackups, PastaDocumentos());
    if (!Escolhido(arquivo)) return;
    // Tested before Preparar so that a missing file gets its own message instead of one of the
    // Preparo results.
    if (!QFileInfo::exists(arquivo)) {
        contexto_.dialogos.Mensagem(QStringLiteral("Arquivo de Cópia de Segurança Não Localizado!"),
                                    IconeMensagem::Critico);
        return;
    }
    MostrarAmpulheta();
    Restaurar(arquivo);
    RestaurarPonteiro();
}

void CopiaSeguranca::Restaurar(const QString& arquivo) {
    Dialogos& dialogos = contexto_.dialogos;
    // The same object must serve the whole restore: PastaRecusada, Resumo and Aplicar all depend
    // on what Preparar found.
    RestauracaoBackup restauracao(contexto_.PastaAplicacao());
    const Preparo preparo = restauracao.Preparar(arquivo, &contexto_.progresso);
    contexto_.progresso.Concluir();
    // Only Pronto goes on to the question. The other results return from here, so Aplicar is not
    // reached and LivroRestaurado is not emitted.
    switch (preparo) {
        case Preparo::Pronto:
            break;
        case Preparo::Invalido:
            RestaurarPonteiro();
            return dialogos.Mensagem(QStringLiteral("Arquivo de Cópia de Segurança Inválida!"),
                                     IconeMensagem::Critico);
        case Preparo::Indisponivel:
            RestaurarPonteiro();
            return dialogos.Mensagem(kFalhaUnidade, IconeMensagem::Critico);
        case Preparo::PastaInsegura:
            RestaurarPonteiro();
            return dialogos.Mensagem(TextoPastaInsegura(restauracao.PastaRecusada()),
                                     IconeMensagem::Critico);
    }
    RestaurarPonteiro();
    if (!dialogos.Perguntar(PerguntaRestauracao(restauracao.Resumo()))) return;
    MostrarAmpulheta();
    const bool certo = restauracao.Aplicar(contexto_.progresso);
    contexto_.progresso.Concluir();
    RestaurarPonteiro();
    // Even a restore cut short may have replaced the book.
    Q_EMIT LivroRestaurado();
    // The message comes after the signal, so directly connected slots have already run when the
    // user reads it.
    if (certo)
        dialogos.Mensagem(SucessoRestauracao(), IconeMensagem::Nenhum);
    else
        dialogos.Mensagem(kFalhaUnidade, IconeMensagem::Critico);
}

}  // namespace panelora
