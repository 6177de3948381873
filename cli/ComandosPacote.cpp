/*
 * Exports and imports recipe packages for the command line, turning each outcome into an exit
 * status. Results go to `saida`; failures, the duplicate question and the note on nameless recipes
 * go to `erros`, so redirected output holds only results. Each command returns at its first
 * failure, before its success line is written.
 */
#include "cli/ComandosPacote.h"

#include "cli/ComandosCli.h"
#include "exchange/ArquivoEmail.h"
#include "exchange/ExportacaoPacote.h"
#include "exchange/ImportacaoPacote.h"
#include "livro/Progresso.h"

#include <QFile>
#include <QFileInfo>

namespace panelora {
namespace {

// Breaks inside the message become spaces, so a failure stays on one line.
int Falhar(QTextStream& erros, QString mensagem) {
    erros << mensagem.replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << u'\n';
    return kSaidaFalha;
}

}  // namespace

bool AceitarNoTerminal(const QString& nome, QTextStream& entrada, QTextStream& erros) {
    erros << QString(TextoReceitaDuplicada(nome))
                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
          << QStringLiteral(" [S/n] ") << Qt::flush;
    // At the end of input this reads as empty, which counts as Yes; any other text, such as "x",
    // is No.
    const QString resposta = entrada.readLine().trimmed().toLower();
    return resposta.isEmpty() || resposta == u"s" || resposta == u"sim";
}

int ComandoExportar(LivroReceitas& livro, const QString& arquivo,
                    const std::optional<std::vector<qint64>>& ids, const QString& email,
                    Progresso& progresso, QTextStream& saida, QTextStream& erros) {
    const EscolhaPacote escolha{ids, ids ? FiltroTipo::Todos : FiltroTipo::Enviaveis};
    if (ContarPacote(livro, escolha) == 0)
        return Falhar(erros, QStringLiteral("Nenhuma receita para o pacote."));
    const PacoteGerado pacote =
        GerarPacote(livro, escolha, QFileInfo(arquivo).absoluteFilePath(), &progresso);
    // Called before the result is checked, so the progress also ends on failure, ahead of the
    // error line.
    progresso.Concluir();
    if (!pacote.gerado)
        return Falhar(erros, QStringLiteral("Não foi Possível Gerar o Pacote de Receitas!"));
    // The package is already written here; if the message fails, the status is failure but nothing
    // removes the package.
    if (!email.isEmpty() &&
        !GravarArquivoEmailPacote(email, NomesDoPacote(livro, escolha), arquivo))
        return Falhar(erros, TextoFalhaEmail(email));
    saida << QStringLiteral("%1 receita(s) no pacote %2\n").arg(pacote.receitas).arg(arquivo);
    return kSaidaSucesso;
}

int ComandoImportar(LivroReceitas& livro, const QString& arquivo, std::optional<bool> duplicadas,
                    QTextStream& entrada, bool entradaTerminal, QTextStream& saida,
                    QTextStream& erros) {
    const PacoteAberto pacote(arquivo, livro.PastaAplicacao());
    if (pacote.Erro() != ErroPacote::Nenhum) return Falhar(erros, TextoErroPacote(pacote.Erro()));
    const std::vector<bool> todas(static_cast<size_t>(pacote.Quantidade()), true);
    const ResultadoImportacao resultado = pacote.Importar(
        livro, todas,
        [&](const QString& nome) {
            // The option answers for every duplicate; without it, `entrada` is read only when it
            // is a terminal, so a script never waits.
            if (duplicadas) return *duplicadas;
            return !entradaTerminal || AceitarNoTerminal(nome, entrada, erros);
        },
        QDate::currentDate());
    // Nameless recipes are only reported; the status stays success.
    if (resultado.semNome > 0) erros << TextoReceitasSemNome(resultado.semNome) << u'\n';
    saida << TextoImportacaoRealizada() << u'\n'
          << QStringLiteral("%1 receita(s) importada(s)\n").arg(resultado.importadas);
    return kSaidaSucesso;
}

}  // namespace panelora
