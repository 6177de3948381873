/*
 * Kills a child process before its Nth file operation while it saves and deletes recipes with
 * pictures, then reopens the book and checks that no recipe mixes two versions. Each round uses a
 * new folder holding recipe 1 in version "a", and N grows by one until the child ends by itself.
 * The version letter ties the checks together: it stands in the notes, the ingredient line and the
 * text index, and it selects the picture whose bytes are expected.
 */
#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "livro/IndiceTexto.h"
#include "livro/LivroReceitas.h"
#include "support/ArquivosTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace panelora {
namespace {

using teste::PastaTeste;

// Pictures "a.png" to "e.png", each of other bytes.
class Figuras {
  public:
    Figuras() {
        for (char versao = 'a'; versao <= 'e'; ++versao) {
            // Size and colour both follow the letter: "c" is 6 by 3 pixels with hue 120.
            QImage imagem(4 + versao - 'a', 3, QImage::Format_RGB32);
            imagem.fill(QColor::fromHsv((versao - 'a') * 60, 200, 200));
            imagem.save(Caminho(QString(QLatin1Char(versao))), "PNG");
        }
    }
    // Ends in a slash because the child appends the file name directly to this argument.
    QString Pasta() const { return pasta_.path() + u'/'; }
    QString Caminho(const QString& versao) const {
        return Pasta() + versao + QStringLiteral(".png");
    }

  private:
    QTemporaryDir pasta_;
};

// The recipes the text index finds for each version's word, "a" to "e".
std::map<QString, QSet<qint64>> AchadasPorVersao(LivroReceitas& livro) {
    std::map<QString, QSet<qint64>> achadas;
    for (char versao = 'a'; versao <= 'e'; ++versao) {
        const QString palavra(QLatin1Char{versao});
        // The other words of these recipes, "Receita" and "Misture", do not begin with "a" to "e",
        // so a one-letter search can match only the version word.
        const TabelaReceitas linhas = livro.LinhasLista({.texto = palavra}, u',');
        for (size_t linha = 0; linha < linhas.Tamanho(); ++linha)
            achadas[palavra].insert(linhas.Id(linha));
    }
    return achadas;
}

// Every recipe is one whole version: its lines, its picture name and the picture's bytes
// all say the version its notes name, the index finds it by that version's word alone, and
// Fotos holds only the pictures the book names.
void VerificarLivro(const PastaTeste& pasta, const Figuras& figuras, long ponto) {
    SCOPED_TRACE("killed before file operation " + std::to_string(ponto));
    BancoDados banco(pasta.CaminhoBanco());
    LivroReceitas livro(banco, pasta.Caminho());
    // SQLite's rollback covers the database but not the picture files, so the changes left pending
    // must be settled before Fotos is compared with the book.
    livro.ConcluirFigurasPendentes();
    // Checked without PrepararIndice, which could remake the index and hide one that was not saved
    // together with its recipe.
    ASSERT_TRUE(IndiceTextoConfere(banco)) << "the index needs no remaking";
    const std::map<QString, QSet<qint64>> achadas = AchadasPorVersao(livro);
    EXPECT_EQ(banco.AbrirRecordset(QStringLiteral("PRAGMA integrity_check")).Campo(0).toString(),
              QStringLiteral("ok"));
    QSet<QString> nomeadas;
    for (Recordset rs = banco.AbrirRecordset(
             QStringLiteral("Select id_receitas, Observacao, Figura From Receitas"));
         !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs.Campo(0).toLongLong();
        const QString versao = rs.Campo(1).toString();
        const Recordset linhas = banco.AbrirRecordset(
            QStringLiteral("Select Ingrediente From Ingredientes Where id_receitas = ?"), {id});
        ASSERT_EQ(linhas.RecordCount(), 1) << "recipe " << id;
        EXPECT_EQ(linhas.Campo(0).toString(), versao) << "recipe " << id;
        for (const auto& [palavra, ids] : achadas)
            EXPECT_EQ(ids.contains(id), palavra == versao)
                << "recipe " << id << " version " << versao.toStdString() << " searched by "
                << palavra.toStdString();
        // A recipe saved without a picture adds nothing to nomeadas, so a file of its earlier
        // picture would show up as stray below.
        if (versao == u"-") {
            EXPECT_TRUE(rs.Campo(2).isNull()) << "recipe " << id;
            continue;
        }
        ASSERT_EQ(rs.Campo(2).toString(), NomeArquivoFigura(id)) << "recipe " << id;
        EXPECT_EQ(teste::BytesArquivo(CaminhoFigura(pasta.Caminho(), NomeArquivoFigura(id))),
                  teste::BytesArquivo(figuras.Caminho(versao)))
            << "recipe " << id << " version " << versao.toStdString();
        nomeadas.insert(NomeArquivoFigura(id));
    }
    const QDir fotos(PastaFotos(pasta.Caminho()));
    // Hidden files are listed too, or a leftover whose name begins with a dot would go unseen.
    const QStringList guardadas = fotos.entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(QSet<QString>(guardadas.begin(), guardadas.end()), nomeadas) << "no stray file";
    EXPECT_FALSE(QFileInfo::exists(fotos.filePath(QStringLiteral(".pendentes"))));
}

TEST(GravacaoInterrompida, ACrashAnywhereLeavesEachRecipeWhollyOldOrWhollyNew) {
    const Figuras figuras;
    long mortes = 0;
    // Has no upper bound: the loop ends when the child exits normally or a check fails.
    for (long ponto = 1;; ++ponto) {
        PastaTeste pasta;
        {
            // The inner scope closes the book before the child opens it.
            BancoDados banco(pasta.CaminhoBanco());
            LivroReceitas livro(banco, pasta.Caminho());
            Receita primeira;
            primeira.nome = QStringLiteral("Receita a");
            primeira.modo = QStringLiteral("Misture.");
            primeira.observacao = QStringLiteral("a");
            primeira.ingredientes = {NovaLinhaIngrediente({}, {}, QStringLiteral("a"))};
            // The child rewrites recipe 1 by its number, so the first save must receive that id.
            ASSERT_EQ(livro.GravarReceita(
                          primeira, EstadoFigura::Arquivo(figuras.Caminho(QStringLiteral("a"))),
                          QDate(2026, 1, 1)),
                      1);
        }
        QProcess filho;
        filho.start(QStringLiteral(FILHO_GRAVACAO),
                    {pasta.Caminho(), figuras.Pasta(), QString::number(ponto)});
        ASSERT_TRUE(filho.waitForFinished(60000));
        VerificarLivro(pasta, figuras, ponto);
        // An ASSERT inside VerificarLivro leaves that function alone; this stops at the first bad
        // point, before later rounds repeat the failure.
        if (::testing::Test::HasFailure()) return;
        // Tested after the checks, so the round in which the child finished its work is verified
        // too.
        if (filho.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(filho.exitCode(), 0);
            break;
        }
        ++mortes;
    }
    // Without this, a child whose operations were not counted would exit normally at N = 1 and the
    // test would pass with no interruption tried.
    EXPECT_GE(mortes, 100) << "the child was killed at too few points";
}

}  // namespace
}  // namespace panelora
