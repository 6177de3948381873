/*
 * Checks what the program settles as it starts: the tip to show, the decimal separator, the shape
 * of the window, the folder it works in and the creation of the book. The choices are passed their
 * inputs as arguments, so the results do not depend on the machine's own settings.
 */
#include "core/CaminhoAplicacao.h"
#include "core/Dicas.h"
#include "core/RegiaoJanela.h"
#include "core/SeparadorDecimal.h"
#include "livro/EsquemaBanco.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace panelora {
namespace {

TEST(Dicas, EveryTipCanAppearAndTipEightNamesTheSite) {
    // The fixed seed gives the same draws on every run, so the test cannot fail by chance.
    std::mt19937 gerador(2005);
    std::set<int> vistas;
    for (int i = 0; i < 2000; ++i) vistas.insert(SortearDica(gerador));
    EXPECT_EQ(vistas.size(), static_cast<size_t>(kQuantidadeDicas));
    EXPECT_EQ(*vistas.rbegin(), 12);
    EXPECT_EQ(
        TextoDica(8, QStringLiteral("http://exemplo")),
        QStringLiteral("Visite nosso site e confira outros programas e serviços. http://exemplo."));
    EXPECT_TRUE(TextoDica(12, {}).endsWith(QStringLiteral("caixas de informação.")));
}

TEST(SeparadorDecimal, FollowsTheNumberFormat) {
    EXPECT_EQ(SeparadorDecimal(QLocale(QLocale::Portuguese, QLocale::Brazil)), QChar(u','));
    EXPECT_EQ(SeparadorDecimal(QLocale(QLocale::English, QLocale::UnitedStates)), QChar(u'.'));
}

TEST(RegiaoJanela, IsTheUnionOfDrawnTopLevelControls) {
    const QSize janela(751, 520);
    const QRegion regiao = RegiaoJanela(janela, janela,
                                        {{QStringLiteral("picFundo"), QRect(3, 3, 745, 516)},
                                         {QStringLiteral("TimerWeb"), QRect(0, 0, 10, 10)}});
    // The region covers x from 3 to 747 and y from 3 to 518. The point (1, 1) lies inside the
    // rectangle of TimerWeb yet outside the region, so the timer adds nothing to it.
    EXPECT_EQ(regiao, QRegion(3, 3, 745, 516));
    EXPECT_FALSE(regiao.contains(QPoint(1, 1)));
    EXPECT_FALSE(regiao.contains(QPoint(749, 519)));
}

TEST(CaminhoAplicacao, VariableThenPortableCopyThenUserFolder) {
    QTemporaryDir exe, usuario, variavel;
    const QString porUsuario = usuario.path() + u'/';
    // All three folders exist here, so the order alone decides.
    EXPECT_EQ(EscolherPastaPrograma(variavel.path(), exe.path(), usuario.path()),
              variavel.path() + u'/');
    EXPECT_EQ(EscolherPastaPrograma({}, exe.path(), usuario.path()), porUsuario)
        << "an executable folder without a book is no portable copy";
    // Creating the book is what turns the executable's folder into a portable copy: the same call
    // as before now gives a different folder.
    CriarBancoSeAusente(exe.path() + QStringLiteral("/dadosr.lst"));
    EXPECT_EQ(EscolherPastaPrograma({}, exe.path(), usuario.path()), exe.path() + u'/');
}

TEST(EsquemaBanco, ExistingBookIsLeftAlone) {
    QTemporaryDir pasta;
    const QString banco = pasta.path() + QStringLiteral("/dadosr.lst");
    QFile arquivo(banco);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Content that is no database shows that the existence of the file is enough to leave it
    // alone, whatever it holds.
    arquivo.write("not a database");
    arquivo.close();
    CriarBancoSeAusente(banco);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("not a database"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace panelora
