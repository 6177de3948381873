/*
 * Turns a command line into one command run and its exit status. Usage errors, help and version
 * are answered first, without touching the book. For the rest the folder is resolved, the database
 * opened, and control passes to a chain of tests that hands the parsed arguments to the matching
 * command. Database errors thrown along the way are caught in one place and become a single line
 * on `erros`.
 */
#include "cli/ComandosCli.h"

#include "backup/AcertoPastaLivro.h"
#include "cli/ArgumentosCli.h"
#include "cli/ComandoBuscar.h"
#include "cli/ComandoCompras.h"
#include "cli/ComandoEmail.h"
#include "cli/ComandoImportarReceita.h"
#include "cli/ComandoImprimir.h"
#include "cli/ComandoSincronizar.h"
#include "cli/ComandosBackup.h"
#include "cli/ComandosPacote.h"
#include "cli/ListagemReceitas.h"
#include "cli/ProgressoTerminal.h"
#include "cli/ReceitaEscalada.h"
#include "cli/TextoReceita.h"
#include "livro/BancoDados.h"
#include "livro/ErroBanco.h"
#include "livro/EsquemaBanco.h"
#include "livro/LivroReceitas.h"
#include "livro/ReceitaSchemaOrg.h"
#include "panelora/config.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <unistd.h>

namespace panelora {
namespace {

// Takes the message by value because `replace` changes it in place.
int Falhar(QTextStream& erros, QString mensagem) {
    // One line, whatever the engine's text holds.
    erros << mensagem.replace(u'\n', u' ').replace(u'\r', u' ') << u'\n';
    return kSaidaFalha;
}

// Each branch returns, so the order matters only at the end: what matches no test is treated as
// `Mostrar`. A new command needs its own branch here, or it would show a recipe by `idReceita`.
int ExecutarNoLivro(const ArgumentosCli& argumentos, LivroReceitas& livro, QChar separadorDecimal,
                    QTextStream& saida, QTextStream& erros) {
    if (argumentos.comando == ComandoCli::Backup || argumentos.comando == ComandoCli::Restaurar) {
        // The terminal test is on standard error because that is where the progress is drawn;
        // redirecting `saida` to a file does not affect it.
        ProgressoTerminal progresso(erros, isatty(STDERR_FILENO));
        if (argumentos.comando == ComandoCli::Backup)
            return ComandoBackup(livro, argumentos.arquivo, progresso, saida, erros);
        if (argumentos.desfazer)
            return ComandoDesfazerRestauracao(livro.PastaAplicacao(), saida, erros);
        // The question is the one thing the tool reads from its input.
        QTextStream entrada(stdin);
        return ComandoRestaurar(livro.PastaAplicacao(), argumentos.arquivo, argumentos.sim,
                                progresso, entrada, saida, erros);
    }
    if (argumentos.comando == ComandoCli::Exportar || argumentos.comando == ComandoCli::Importar) {
        ProgressoTerminal progresso(erros, isatty(STDERR_FILENO));
        QTextStream entrada(stdin);
        if (argumentos.comando == ComandoCli::Exportar)
            return ComandoExportar(livro, argumentos.arquivo, argumentos.ids, argumentos.email,
                                   progresso, saida, erros);
        // Here it is standard input that is tested, as it tells whether there is someone to answer
        // questions.
        return ComandoImportar(livro, argumentos.arquivo, argumentos.duplicadas, entrada,
                               isatty(STDIN_FILENO), saida, erros);
    }
    if (argumentos.comando == ComandoCli::Buscar) {
        ProgressoTerminal progresso(erros, isatty(STDERR_FILENO));
        return ComandoBuscar(livro, argumentos.texto, argumentos.limite, progresso, saida, erros);
    }
    if (argumentos.comando == ComandoCli::ImportarReceita) {
        QTextStream entrada(stdin);
        const bool terminal = isatty(STDIN_FILENO);
        return ComandoImportarReceita(
            livro, argumentos.entradas, argumentos.codificacao,
            [&](const QString& nome) {
                // Called only for names the book already holds. An explicit `--duplicadas` answers
                // for all of them. Without it a terminal user is asked about each, while with
                // piped input there is nobody to ask and every duplicate is stored.
                if (argumentos.duplicadas) return *argumentos.duplicadas;
                return !terminal || AceitarNoTerminal(nome, entrada, erros);
            },
            saida, erros);
    }
    // `ids` is dereferenced unchecked here and for `Imprimir`, so the parser must have set it for
    // both commands. An empty list is still a value: for the folder export it means every recipe.
    if (argumentos.comando == ComandoCli::ExportarPasta)
        return ComandoExportarPasta(livro, argumentos.arquivo, *argumentos.ids, saida, erros);
    if (argumentos.comando == ComandoCli::Sincronizar) {
        ProgressoTerminal progresso(erros, isatty(STDERR_FILENO));
        return ComandoSincronizar(livro, argumentos.arquivo, progresso, saida, erros);
    }
    if (argumentos.comando == ComandoCli::Imprimir)
        return ComandoImprimir(livro, argumentos.arquivo, *argumentos.ids, argumentos.escala,
                               separadorDecimal, saida, erros);
    if (argumentos.comando == ComandoCli::Compras)
        return ComandoCompras(livro, argumentos.compras, argumentos.json, saida, erros);
    if (argumentos.comando == ComandoCli::Email)
        return ComandoEmail(livro, argumentos.idReceita, argumentos.arquivo, separadorDecimal,
                            erros);
    if (argumentos.comando == ComandoCli::Listar) {
        EscreverListagem(livro.Banco(), saida);
        return kSaidaSucesso;
    }
    // The recipe may be absent at this point; `ErroEscala` receives the optional itself and has to
    // report that case, since the lines after it dereference `receita`.
    std::optional<Receita> receita = livro.LerReceita(argumentos.idReceita);
    if (const QString erro = ErroEscala(receita, argumentos.idReceita, argumentos.escala);
        !erro.isEmpty())
        return Falhar(erros, erro);
    // Relies on the check above having ruled out a scale that cannot be worked out, such as
    // servings asked of a recipe that states none.
    const double fator = *FatorDaEscala(*receita, argumentos.escala);
    // Scaling comes before the choice of format, so text and JSON show the same quantities.
    receita = EscalarReceita(std::move(*receita), fator);
    if (argumentos.json)
        saida << QString::fromUtf8(QJsonDocument(EscreverReceitaSchemaOrg(*receita)).toJson());
    else
        saida << TextoReceita(*receita, separadorDecimal);
    return kSaidaSucesso;
}

}  // namespace

// `linha` holds the arguments without the program's name. `pastaPrograma` is only the fallback for
// `--pasta`, and the two streams are the caller's.
int ExecutarCli(const QStringList& linha, const QString& pastaPrograma, QChar separadorDecimal,
                QTextStream& saida, QTextStream& erros) {
    const ArgumentosCli argumentos = LerArgumentosCli(linha);
    if (!argumentos.erroUso.isEmpty()) {
        // The usage text goes to `erros` here and to `saida` when help was asked for, so a
        // mistyped command leaves its normal output empty.
        erros << argumentos.erroUso << QStringLiteral("\n\n") << TextoUso();
        return kSaidaUsoErrado;
    }
    switch (argumentos.comando) {
        case ComandoCli::Ajuda:
            saida << TextoUso();
            return kSaidaSucesso;
        case ComandoCli::Versao:
            saida << QStringLiteral("panelora-cli ") << QString::fromUtf16(config::kVersao)
                  << u'\n';
            return kSaidaSucesso;
        // Commands that need the book are listed one by one with no default, which lets a compiler
        // warn when a new enumerator is left out.
        case ComandoCli::Listar:
        case ComandoCli::Mostrar:
        case ComandoCli::Backup:
        case ComandoCli::Restaurar:
        case ComandoCli::Exportar:
        case ComandoCli::Importar:
        case ComandoCli::Imprimir:
        case ComandoCli::Email:
        case ComandoCli::ImportarReceita:
        case ComandoCli::Buscar:
        case ComandoCli::ExportarPasta:
        case ComandoCli::Sincronizar:
        case ComandoCli::Compras:
            break;
    }

    // An absolute `--pasta` is used as it is; a relative one is resolved against the current
    // directory.
    const QDir pasta(argumentos.pasta.value_or(pastaPrograma));
    const QString caminhoBanco = pasta.absoluteFilePath(QString::fromUtf16(kNomeArquivoBanco));
    // Only the program's first start makes a book; here a missing one is named plainly
    // rather than through the engine's failure to open it.
    if (!QFileInfo(caminhoBanco).isFile())
        return Falhar(erros, QStringLiteral("Livro de receitas não encontrado: ") + caminhoBanco);
    try {
        // Runs before the database is opened, so the folder is settled by the time `BancoDados`
        // looks at the file. The slash is added because `absolutePath` gives a folder without one
        // at its end.
        AcertarPastaLivro(pasta.absolutePath() + u'/');
        BancoDados banco(caminhoBanco);
        // Declared after `banco`, which it is built on, so it is destroyed first, also when an
        // exception leaves the block.
        LivroReceitas livro(banco, pasta.absolutePath() + u'/');
        return ExecutarNoLivro(argumentos, livro, separadorDecimal, saida, erros);
    } catch (const ErroBanco& erro) {
        // Only `ErroBanco` is turned into a message; any other exception passes on to the caller.
        // Work a command had already committed stays in the book.
        return Falhar(erros, erro.descricao());
    }
}

}  // namespace panelora
