/*
 * Turns the command line, without the program name, into one ArgumentosCli value, and holds the
 * help text. Reading goes left to right in two stages: the global options up to the first word
 * without a dash, then that word as the command, whose branch reads its own arguments. Each branch
 * that reaches the end reports in `esperados` how many arguments it took, and a single check there
 * rejects what is left over. Nothing is printed or run here: a usage error travels back in
 * `erroUso`, which the caller must look at before trusting the other fields.
 */
#include "cli/ArgumentosCli.h"

#include "cli/ArgumentosEscala.h"
#include "cli/ArgumentosPacote.h"
#include "cli/ComandoBuscar.h"
#include "cli/ComandoImprimir.h"

namespace panelora {
namespace {

// Starts from a fresh value, so whatever was read before the error is dropped. Errors set by the
// helper readers differ: there `lidos` itself goes back, with the fields filled so far.
ArgumentosCli ErroUso(QString mensagem) {
    ArgumentosCli argumentos;
    argumentos.erroUso = std::move(mensagem);
    return argumentos;
}

// Digits only: QString::toLongLong would also take a sign and surrounding spaces.
std::optional<qint64> LerId(const QString& texto) {
    if (texto.isEmpty()) return std::nullopt;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return std::nullopt;
    // Digits alone can still overflow: 9223372036854775808 is one past the largest qint64, leaves
    // `ok` false and gives no id. Zero and leading zeros pass, so "007" reads as 7.
    bool ok = false;
    const qint64 id = texto.toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

}  // namespace

// Global options count only before the command. In "listar --pasta X" the command takes no
// arguments, so "--pasta" is reported as one too many.
ArgumentosCli LerArgumentosCli(const QStringList& argumentos) {
    ArgumentosCli lidos;
    qsizetype i = 0;
    for (; i < argumentos.size() && argumentos[i].startsWith(u'-'); ++i) {
        const QString& opcao = argumentos[i];
        // Help and version return at once, so nothing after them is checked. A bad option before
        // them is still reported first.
        if (opcao == u"--help" || opcao == u"-h") {
            lidos.comando = ComandoCli::Ajuda;
            return lidos;
        }
        if (opcao == u"--version") {
            lidos.comando = ComandoCli::Versao;
            return lidos;
        }
        if (opcao == u"--pasta") {
            // Steps onto the value, and the loop's own increment then steps past it. The next
            // argument is taken whatever it looks like, so "--pasta --help" names a folder called
            // "--help".
            if (++i == argumentos.size())
                return ErroUso(QStringLiteral("Falta a pasta de --pasta."));
            lidos.pasta = argumentos[i];
        } else if (opcao.startsWith(u"--pasta=")) {
            // 8 is the length of "--pasta=", so "--pasta=/tmp/x" leaves "/tmp/x".
            lidos.pasta = opcao.sliced(8);
        } else {
            return ErroUso(QStringLiteral("Opção desconhecida: ") + opcao);
        }
        // Both branches that get here have set the folder, so the dereference holds. This catches
        // "--pasta=" as well as an empty argument, such as a quoted shell variable with no value.
        // When the option is repeated, the last folder wins.
        if (lidos.pasta->isEmpty())
            return ErroUso(QStringLiteral("A pasta de --pasta está vazia."));
    }
    if (i == argumentos.size()) return ErroUso(QStringLiteral("Falta o comando."));

    const QString& comando = argumentos[i++];
    // Arguments taken after the command word, counted from `i`, which stays put from here on. A
    // branch that leaves it at 0, as listar does, accepts none.
    qsizetype esperados = 0;
    if (comando == u"listar") {
        lidos.comando = ComandoCli::Listar;
    } else if (comando == u"mostrar") {
        lidos.comando = ComandoCli::Mostrar;
        if (i == argumentos.size()) return ErroUso(QStringLiteral("Falta o número da receita."));
        const std::optional<qint64> id = LerId(argumentos[i]);
        if (!id) return ErroUso(QStringLiteral("Número de receita inválido: ") + argumentos[i]);
        lidos.idReceita = *id;
        esperados = 1;
        // The id comes first, then the options in any order. For "mostrar 12 --json" `i` is 1, the
        // id makes the count 1 and the option makes it 2, which reaches the end of the three
        // arguments.
        while (i + esperados < argumentos.size()) {
            if (argumentos[i + esperados] == u"--json") {
                lidos.json = true;
                ++esperados;
                continue;
            }
            const qsizetype tomados = LerOpcaoEscala(lidos, argumentos, i + esperados);
            // The error has to be looked at before the count, because the count alone cannot tell
            // a bad scale option from an argument that is not one.
            if (!lidos.erroUso.isEmpty()) return lidos;
            // Zero means the argument is not a scale option. Leaving the loop keeps the count
            // pointing at it, so the last check names it; going on would test the same argument
            // forever.
            if (tomados == 0) break;
            esperados += tomados;
        }
    } else if (comando == u"compras") {
        // The helper fills `lidos`, the command included, since this branch does not set it. The
        // branches for exportar, importar, buscar and imprimir work the same way.
        esperados = LerArgumentosCompras(lidos, argumentos, i);
        if (!lidos.erroUso.isEmpty()) return lidos;
    } else if (comando == u"importar-receita") {
        lidos.comando = ComandoCli::ImportarReceita;
        // Options and entries may be mixed in any order, so this loop walks to the end and uses
        // its own index.
        for (qsizetype j = i; j < argumentos.size(); ++j) {
            if (argumentos[j] == u"--duplicadas") {
                // The increment comes before the bounds test, and the short circuit keeps a
                // missing value from being read. Without the option `duplicadas` keeps its initial
                // state, which lets the caller tell "not said" from "nao".
                if (++j == argumentos.size() ||
                    (argumentos[j] != u"sim" && argumentos[j] != u"nao"))
                    return ErroUso(QStringLiteral("--duplicadas aceita sim ou nao."));
                lidos.duplicadas = argumentos[j] == u"sim";
            } else if (argumentos[j] == u"--codificacao") {
                if (++j == argumentos.size())
                    return ErroUso(QStringLiteral("Falta o nome da codificação."));
                lidos.codificacao = argumentos[j];
            } else {
                lidos.entradas << argumentos[j];
            }
        }
        // Checked after the loop because options can stand alone: "importar-receita --duplicadas
        // sim" has two arguments but no entry.
        if (lidos.entradas.isEmpty())
            return ErroUso(QStringLiteral("Falta a página da receita (arquivo ou endereço)."));
        esperados = argumentos.size() - i;
    } else if (comando == u"backup" || comando == u"restaurar") {
        lidos.comando = comando == u"backup" ? ComandoCli::Backup : ComandoCli::Restaurar;
        if (i == argumentos.size()) return ErroUso(QStringLiteral("Falta o arquivo de backup."));
        // Undo is recognised only for restaurar and only in the place of the file. It takes no
        // file, so `arquivo` stays unset.
        if (lidos.comando == ComandoCli::Restaurar && argumentos[i] == u"--desfazer") {
            lidos.desfazer = true;
            // The early return below skips the common check at the end, so surplus arguments are
            // rejected here.
            if (i + 1 < argumentos.size())
                return ErroUso(QStringLiteral("Argumento a mais: ") + argumentos[i + 1]);
            return lidos;
        }
        lidos.arquivo = argumentos[i];
        esperados = 1;
        // The flag counts only right after the file. "restaurar --sim livro.bck" takes "--sim" as
        // the file and then rejects "livro.bck" as one too many.
        if (lidos.comando == ComandoCli::Restaurar && i + 1 < argumentos.size() &&
            argumentos[i + 1] == u"--sim") {
            lidos.sim = true;
            esperados = 2;
        }
    } else if (comando == u"exportar-pasta") {
        lidos.comando = ComandoCli::ExportarPasta;
        if (i == argumentos.size()) return ErroUso(QStringLiteral("Falta a pasta."));
        // The folder travels in the same field as a file name does for other commands.
        lidos.arquivo = argumentos[i];
        std::vector<qint64> ids;
        for (qsizetype j = i + 1; j < argumentos.size(); ++j) {
            const std::optional<qint64> id = LerId(argumentos[j]);
            if (!id) return ErroUso(QStringLiteral("Número de receita inválido: ") + argumentos[j]);
            ids.push_back(*id);
        }
        // With no ids this assigns an empty list, the case the help text describes as all recipes.
        lidos.ids = std::move(ids);
        esperados = argumentos.size() - i;
    } else if (comando == u"sincronizar") {
        lidos.comando = ComandoCli::Sincronizar;
        // The folder is optional. Without it `arquivo` stays unset, and the help text promises the
        // folder of the last time.
        if (i < argumentos.size()) lidos.arquivo = argumentos[i];
        esperados = i < argumentos.size() ? 1 : 0;
    } else if (comando == u"email") {
        lidos.comando = ComandoCli::Email;
        // Both arguments are required, so the test looks at the second one. In "email 12
        // carta.eml" `i` is 1 and the list holds 3, which passes.
        if (i + 1 >= argumentos.size())
            return ErroUso(QStringLiteral("Faltam o número da receita e o arquivo da mensagem."));
        const std::optional<qint64> id = LerId(argumentos[i]);
        if (!id) return ErroUso(QStringLiteral("Número de receita inválido: ") + argumentos[i]);
        lidos.idReceita = *id;
        lidos.arquivo = argumentos[i + 1];
        esperados = 2;
    } else if (comando == u"exportar" || comando == u"importar") {
        // Two commands share this reader, so it also gets the command word to tell them apart.
        esperados = LerArgumentosPacote(lidos, comando, argumentos, i);
        if (!lidos.erroUso.isEmpty()) return lidos;
    } else if (comando == u"buscar") {
        esperados = LerArgumentosBusca(lidos, argumentos, i);
        if (!lidos.erroUso.isEmpty()) return lidos;
    } else if (comando == u"imprimir") {
        esperados = LerArgumentosImpressao(lidos, argumentos, i);
        if (!lidos.erroUso.isEmpty()) return lidos;
    } else {
        return ErroUso(QStringLiteral("Comando desconhecido: ") + comando);
    }
    // Names the first argument no branch took. For "mostrar 12 13" `i` is 1 and one argument was
    // taken, so index 2, "13", is reported.
    if (i + esperados < argumentos.size())
        return ErroUso(QStringLiteral("Argumento a mais: ") + argumentos[i + esperados]);
    return lidos;
}

// Written by hand, not built from the parser, so a new command or option must be added in both
// places. The exit statuses in the last line are a promise the caller has to keep, as the parser
// only returns the error text.
QString TextoUso() {
    return QStringLiteral(
        "Uso: panelora-cli [--pasta PASTA] COMANDO [ARGUMENTOS]\n"
        "\n"
        "Comandos:\n"
        "  listar          uma linha por receita, em ordem de nome: número, nome, tipo e\n"
        "                  origem, separados por tabulação\n"
        "  mostrar ID [--json] [--porcoes N | --fator F]\n"
        "                  a receita de número ID como texto; com --json, como um objeto\n"
        "                  Recipe do schema.org (JSON-LD, UTF-8); com --porcoes, as\n"
        "                  quantidades para N porções; com --fator, vezes F (para a\n"
        "                  receita sem rendimento)\n"
        "  compras ID[xN]... [--json]\n"
        "                  a lista de compras das receitas ID (12x2: a receita 12 em dobro),\n"
        "                  como texto ou, com --json, uma lista JSON de ingredientes com\n"
        "                  quantidade, unidade e receitas\n"
        "  backup ARQUIVO  grava o livro e suas fotos em ARQUIVO (.bck)\n"
        "  restaurar ARQUIVO [--sim]\n"
        "                  põe no lugar o livro e as fotos de ARQUIVO, guardando o livro\n"
        "                  e as fotos substituídos; --sim dispensa a pergunta\n"
        "  restaurar --desfazer\n"
        "                  volta ao livro e às fotos que a última restauração substituiu\n"
        "  exportar ARQUIVO [--email MENSAGEM] [ID...]\n"
        "                  grava em ARQUIVO (.pn$) um pacote das receitas ID, ou de todas as\n"
        "                  que a lista envia (tipo abaixo de 2); com --email, também a\n"
        "                  mensagem de e-mail do pacote em MENSAGEM (.eml)\n"
        "  exportar-pasta PASTA [ID...]\n"
        "                  grava as receitas ID, ou todas, em PASTA, uma pasta por receita\n"
        "                  com recipe.json (schema.org) e full.jpg, como o Nextcloud Cookbook\n"
        "                  lê; uma exportação anterior em PASTA é atualizada\n"
        "  sincronizar [PASTA]\n"
        "                  sincroniza o livro, nos dois sentidos, com a pasta do Nextcloud\n"
        "                  Cookbook PASTA (sem ela, a da última vez), que fica lembrada;\n"
        "                  uma receita alterada dos dois lados fica nas duas versões\n"
        "  importar ARQUIVO [--duplicadas sim|nao]\n"
        "                  cadastra as receitas do pacote ARQUIVO; sem a opção, pergunta no\n"
        "                  terminal por cada nome já cadastrado (sem terminal: sim)\n"
        "  importar-receita ENTRADA... [--codificacao NOME] [--duplicadas sim|nao]\n"
        "                  cadastra as receitas de cada página (arquivo .html, .htm ou\n"
        "                  .json, ou endereço http/https) ou arquivo MealMaster, com a\n"
        "                  foto, ou de arquivos do Paprika e pastas do Nextcloud Cookbook;\n"
        "                  escreve o número e o nome de cada receita cadastrada; nomes já\n"
        "                  cadastrados como no importar;\n"
        "                  NOME força a codificação de um arquivo de texto (UTF-8,\n"
        "                  WINDOWS-1252, ISO-8859-1, CP850)\n"
        "  email ID ARQUIVO\n"
        "                  grava em ARQUIVO (.eml) a mensagem de e-mail da receita ID, com\n"
        "                  sua foto, sem abrir o programa de e-mail\n"
        "  buscar TEXTO [--limite N]\n"
        "                  as receitas com as palavras de TEXTO em qualquer parte (sem\n"
        "                  importar acentos ou maiúsculas; o começo de uma palavra basta),\n"
        "                  as mais próximas primeiro: número e nome, separados por\n"
        "                  tabulação; com --limite, no máximo N; sem nenhuma, sai com 1\n"
        "  imprimir --pdf ARQUIVO ID... [--porcoes N | --fator F]\n"
        "                  imprime as receitas ID em um só arquivo PDF, como a impressão\n"
        "                  em lote, cada uma a partir da página 1; --porcoes e --fator\n"
        "                  como em mostrar\n"
        "\n"
        "Opções:\n"
        "  --pasta PASTA   a pasta do programa, onde está dadosr.lst; sem ela, a de\n"
        "                  PANELORA_PASTA, a da cópia portátil ou a pasta de dados do usuário\n"
        "  --help, -h      mostra este texto\n"
        "  --version       mostra a versão\n"
        "\n"
        "Saída: 0 quando deu certo, 1 quando falhou, 2 quando o uso está errado.\n");
}

}  // namespace panelora
