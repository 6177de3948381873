#include "livro/LivroPacotes.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace panelora {
namespace {

using teste::Guardar;
using teste::PastaTeste;
using teste::ReceitaTeste;

// The names a run of imports sees at the start of each of its transactions.
QSet<QString> NaTransacao(LivroReceitas& livro, NomesGuardadosLote& nomes) {
    const Transacao transacao(livro.Banco());
    return nomes.Atuais();
}

// A run keeps the names it added while only it writes, and reads the book again once
// another program wrote to it or a restore replaced it.
TEST(NomesGuardadosLote, AreReadAgainOnlyAfterAnotherWriterOrAReplacedBook) {
    PastaTeste pasta;
    BancoDados banco(pasta.CaminhoBanco());
    LivroReceitas livro(banco, pasta.Caminho());
    Guardar(livro, ReceitaTeste(u"Bolo de fubá"_qs));

    const ConexaoLote lote(banco);
    NomesGuardadosLote nomes(livro);
    {
        const Transacao transacao(banco);
        QSet<QString>& atuais = nomes.Atuais();
        EXPECT_EQ(atuais, QSet<QString>{u"BOLO DE FUBÁ"_qs});
        atuais.insert(u"SÓ DESTA IMPORTAÇÃO"_qs);
    }
    EXPECT_TRUE(NaTransacao(livro, nomes).contains(u"SÓ DESTA IMPORTAÇÃO"_qs));

    // A new connection's data version may well equal the old one's.
    PastaTeste copia;
    {
        BancoDados banco2(copia.CaminhoBanco());
        LivroReceitas restaurado(banco2, copia.Caminho());
        Guardar(restaurado, ReceitaTeste(u"Quindim"_qs));
    }
    ASSERT_EQ(std::rename(QFile::encodeName(copia.CaminhoBanco()).constData(),
                          QFile::encodeName(pasta.CaminhoBanco()).constData()),
              0);
    EXPECT_EQ(NaTransacao(livro, nomes), QSet<QString>{u"QUINDIM"_qs});

    {
        BancoDados outroPrograma(pasta.CaminhoBanco());
        LivroReceitas outro(outroPrograma, pasta.Caminho());
        Guardar(outro, ReceitaTeste(u"Pudim"_qs));
    }
    EXPECT_EQ(NaTransacao(livro, nomes), (QSet<QString>{u"QUINDIM"_qs, u"PUDIM"_qs}));
}

}  // namespace
}  // namespace panelora
