/*
 * Checks how LerArgumentosCli turns the command line into a command, a folder and a recipe number,
 * or into the text of a usage error. One table holds lines that must be understood, the other
 * lines that must be refused with an exact message.
 */
#include "cli/ArgumentosCli.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

// No value in pasta means that the option was not given, which differs from an empty folder, since
// that is refused. The id stays 0 for commands that take no number.
struct Caso {
    QStringList argumentos;
    ComandoCli comando;
    std::optional<QString> pasta;
    qint64 id;
};

TEST(ArgumentosCli, ReadsCommandsOptionsAndTheRecipeNumber) {
    // The folder may be its own argument or follow an equals sign. With --help first, even the
    // unknown command apagar raises no error.
    const Caso casos[] = {
        {{QStringLiteral("listar")}, ComandoCli::Listar, std::nullopt, 0},
        {{QStringLiteral("--pasta"), QStringLiteral("/livro"), QStringLiteral("listar")},
         ComandoCli::Listar,
         QStringLiteral("/livro"),
         0},
        {{QStringLiteral("--pasta=/livro"), QStringLiteral("mostrar"), QStringLiteral("42")},
         ComandoCli::Mostrar,
         QStringLiteral("/livro"),
         42},
        {{QStringLiteral("--help"), QStringLiteral("apagar")}, ComandoCli::Ajuda, std::nullopt, 0},
        {{QStringLiteral("--pasta"), QStringLiteral("/a"), QStringLiteral("--version")},
         ComandoCli::Versao,
         QStringLiteral("/a"),
         0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(u' ').toStdString());
        const ArgumentosCli lidos = LerArgumentosCli(caso.argumentos);
        EXPECT_EQ(lidos.erroUso, QString());
        EXPECT_EQ(lidos.comando, caso.comando);
        EXPECT_EQ(lidos.pasta, caso.pasta);
        EXPECT_EQ(lidos.idReceita, caso.id);
    }
}

TEST(ArgumentosCli, RefusesWrongUsageWithAReason) {
    // Options count only before the command, so --pasta after listar is one argument too many. A
    // recipe number is digits alone: " 7" and "-7" are refused, and so are twenty nines, which
    // exceed the 9223372036854775807 that a qint64 can hold.
    const std::pair<QStringList, QString> casos[] = {
        {{}, QStringLiteral("Falta o comando.")},
        {{QStringLiteral("apagar")}, QStringLiteral("Comando desconhecido: apagar")},
        {{QStringLiteral("--cor"), QStringLiteral("listar")},
         QStringLiteral("Opção desconhecida: --cor")},
        {{QStringLiteral("--pasta")}, QStringLiteral("Falta a pasta de --pasta.")},
        {{QStringLiteral("--pasta="), QStringLiteral("listar")},
         QStringLiteral("A pasta de --pasta está vazia.")},
        {{QStringLiteral("listar"), QStringLiteral("--pasta")},
         QStringLiteral("Argumento a mais: --pasta")},
        {{QStringLiteral("mostrar")}, QStringLiteral("Falta o número da receita.")},
        {{QStringLiteral("mostrar"), QStringLiteral("7"), QStringLiteral("8")},
         QStringLiteral("Argumento a mais: 8")},
        {{QStringLiteral("mostrar"), QStringLiteral("sete")},
         QStringLiteral("Número de receita inválido: sete")},
        {{QStringLiteral("mostrar"), QStringLiteral("-7")},
         QStringLiteral("Número de receita inválido: -7")},
        {{QStringLiteral("mostrar"), QStringLiteral(" 7")},
         QStringLiteral("Número de receita inválido:  7")},
        {{QStringLiteral("mostrar"), QStringLiteral("99999999999999999999")},
         QStringLiteral("Número de receita inválido: 99999999999999999999")},
    };
    for (const auto& [argumentos, erro] : casos) {
        SCOPED_TRACE(argumentos.join(u' ').toStdString());
        // The whole text is compared, with the refused argument repeated as typed: " 7" leaves two
        // spaces after the colon.
        EXPECT_EQ(LerArgumentosCli(argumentos).erroUso, erro);
    }
}

}  // namespace
}  // namespace panelora
