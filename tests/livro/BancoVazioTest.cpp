#include "livro/BancoDados.h"
#include "livro/EsquemaBanco.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// A book file cut to nothing would otherwise make every start fail with "no such table".
TEST(EsquemaBanco, ZeroByteBookIsMadeAnew) {
    QTemporaryDir pasta;
    const QString caminho = pasta.path() + QStringLiteral("/dadosr.lst");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();

    CriarBancoSeAusente(caminho);

    BancoDados banco(caminho);
    for (const char16_t* tabela : {u"Receitas", u"Ingredientes"}) {
        SCOPED_TRACE(QString::fromUtf16(tabela).toStdString());
        const Recordset rs = banco.AbrirRecordset(QStringLiteral("Select count(*) From ") +
                                                  QString::fromUtf16(tabela));
        EXPECT_EQ(rs.Campo(0).toInt(), 0);
    }
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{u"dadosr.lst"_qs});
}

}  // namespace
}  // namespace panelora
