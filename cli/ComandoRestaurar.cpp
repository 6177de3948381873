/*
 * Runs a restore from a backup file, or undoes the last one, and turns each outcome into a message
 * and an exit status. A restore goes through fixed stages on one `RestauracaoBackup`: prepare the
 * file, show its summary and ask, then apply. Refusal at any stage ends the command before the
 * next one starts. The question, progress and failures go to `erros`, leaving `saida` for the
 * success text.
 */
#include "backup/RestauracaoBackup.h"
#include "cli/ComandosBackup.h"
#include "cli/ComandosCli.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/Progresso.h"

#include <QFileInfo>

namespace panelora {
namespace {

// Lets a failing branch print its message and return the status in one statement.
int FalharRestauro(QTextStream& erros, const QString& mensagem) {
    erros << mensagem << u'\n';
    return kSaidaFalha;
}

// Yes only when asked for; an empty answer or the end of the input is the default, No.
bool Confirmar(const ResumoBackup& resumo, QTextStream& entrada, QTextStream& erros) {
    // The prompt has no line break after it, so it must be flushed before the read or the user
    // could be left waiting at a blank line.
    erros << PerguntaRestauracao(resumo) << QStringLiteral(" [s/N] ") << Qt::flush;
    // At the end of the input `readLine` gives a null string, which matches neither word. " Sim "
    // is trimmed and lowered to "sim" and counts as yes.
    const QString resposta = entrada.readLine().trimmed().toLower();
    return resposta == u"s" || resposta == u"sim";
}

}  // namespace

int ComandoRestaurar(const QString& pastaPrograma, const QString& arquivo, bool sim,
                     Progresso& progresso, QTextStream& entrada, QTextStream& saida,
                     QTextStream& erros) {
    // `isFile` is false for a folder as well as for a missing path, so both get this message.
    if (!QFileInfo(arquivo).isFile())
        return FalharRestauro(erros,
                              QStringLiteral("Arquivo de Cópia de Segurança Não Localizado!"));
    RestauracaoBackup restauracao(pastaPrograma);
    // Has to come before the question and `Aplicar`: the summary shown to the user is read from
    // the prepared object.
    switch (restauracao.Preparar(QFileInfo(arquivo).absoluteFilePath())) {
        case Preparo::Pronto:
            break;
        case Preparo::Invalido:
            return FalharRestauro(erros, QStringLiteral("Arquivo de Cópia de Segurança Inválida!"));
        case Preparo::Indisponivel:
            return FalharRestauro(erros,
                                  QStringLiteral("Unidade/Diretório Indisponível no Momento!"));
        case Preparo::PastaInsegura:
            return FalharRestauro(erros, TextoPastaInsegura(restauracao.PastaRecusada()));
    }
    // With `sim` set the test stops short and `entrada` is never read. A "no" is reported as a
    // failure status, so a script does not mistake it for a finished restore.
    if (!sim && !Confirmar(restauracao.Resumo(), entrada, erros))
        return FalharRestauro(erros, QStringLiteral("Restauração cancelada."));
    if (!restauracao.Aplicar(progresso)) {
        // The progress is closed before any message on both outcomes, since it shares `erros` with
        // the failure text.
        progresso.Concluir();
        return FalharRestauro(erros, QStringLiteral("Unidade/Diretório Indisponível no Momento!"));
    }
    progresso.Concluir();
    saida << SucessoRestauracao() << u'\n';
    return kSaidaSucesso;
}

int ComandoDesfazerRestauracao(const QString& pastaPrograma, QTextStream& saida,
                               QTextStream& erros) {
    // An undo can itself be undone by the same command, as the success text tells the user. Having
    // no earlier restore to return to counts as a failure, with its own message.
    switch (DesfazerRestauracao(pastaPrograma)) {
        case Desfeita::Desfeita:
            saida << QStringLiteral(
                "Restauração desfeita: o livro e as fotos anteriores estão de volta. Para "
                "refazê-la, execute de novo: panelora-cli restaurar --desfazer\n");
            return kSaidaSucesso;
        case Desfeita::NadaADesfazer:
            return FalharRestauro(erros, QStringLiteral("Não há restauração a desfazer."));
        case Desfeita::Falhou:
            break;
    }
    return FalharRestauro(erros, QStringLiteral("Unidade/Diretório Indisponível no Momento!"));
}

}  // namespace panelora
