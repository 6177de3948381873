/*
 * Checks that jobs which write files either finish whole or leave the old state, and that links
 * planted in a book folder do not lead writes outside it. The disk test takes each entry of
 * `kCasosDisco`, prepares it on a small file system, records the contents with `Conteudo`, fills
 * the disk and only then runs the job. The link tests plant links, run a command or the settling
 * of pending pictures, and compare what lies outside. Most jobs run the real command line through
 * `Executar`; saving, deleting and printing call the program's functions directly. `Livro` holds
 * only a path, so a book is not kept open while a child process works on it.
 */
#include "exchange/Base64Class.h"
#include "exchange/PacoteTeste.h"
#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "livro/ErroBanco.h"
#include "livro/EsquemaBanco.h"
#include "livro/LivroReceitas.h"
#include "render/ArquivoPdf.h"
#include "support/ArquivosTeste.h"
#include "support/FiguraTeste.h"
#include "support/LivroTeste.h"
#include "support/UnidadePequena.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace panelora {
namespace {

using namespace teste;

// What a run of the command line gave: its exit status and what it wrote to standard error.
struct Resultado {
    int status;
    QString erros;
};

Resultado Executar(const QString& pasta, const QStringList& argumentos) {
    QProcess processo;
    // `--pasta` goes before the verb and points the program at the test's book instead of its own
    // folder.
    processo.start(QStringLiteral(PANELORA_CLI),
                   QStringList{QStringLiteral("--pasta"), pasta} + argumentos);
    // Closing the channel gives the child end of file on its input, so a command that reads it
    // cannot wait forever. The wait below has no time limit.
    processo.closeWriteChannel();
    processo.waitForFinished(-1);
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardError())};
}

// A PNG of noise, which no compression shrinks: the disk fills where the test wants.
QByteArray FiguraRuidosa(int lado, quint32 semente) {
    // The same seed gives the same picture, so runs repeat. At three bytes of noise per pixel, a
    // side of 60 makes about 10,800 bytes and a side of 150 about 67,500.
    QImage imagem(lado, lado, QImage::Format_RGB32);
    QRandomGenerator gerador(semente);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) imagem.setPixel(x, y, gerador.generate());
    return BytesPng(imagem);
}

// Every name below `pasta`, with a digest of each file's bytes: the state a failed job must
// leave.
QStringList Conteudo(const QString& pasta) {
    // Hidden and system entries are listed so that staged files under dot folders and broken links
    // also show up as a change. Links to folders are listed but not entered.
    QStringList conteudo;
    QDirIterator item(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (item.hasNext()) {
        const QString caminho = item.next();
        // Paths are relative to `pasta`, and a folder carries the word `pasta` in place of a
        // digest, as in `livro/Fotos pasta`.
        conteudo << QDir(pasta).relativeFilePath(caminho) + u' ' +
                        (item.fileInfo().isFile()
                             ? QString::fromLatin1(QCryptographicHash::hash(BytesArquivo(caminho),
                                                                            QCryptographicHash::Md5)
                                                       .toHex())
                             : QStringLiteral("pasta"));
    }
    // The iterator promises no order, so two snapshots compare equal only once sorted.
    conteudo.sort();
    return conteudo;
}

// A book in its folder, opened for each use so the CLI's runs in between are seen.
struct Livro {
    // Must end in a slash, since file names are appended to it directly.
    QString pasta;
    explicit Livro(QString p) : pasta(std::move(p)) {
        QDir().mkpath(pasta);
        CriarBancoSeAusente(pasta + QString::fromUtf16(kNomeArquivoBanco));
    }
    // Opens the book, runs `acao` on it and closes it again on return. The result is handed back
    // by value, so it must not refer to the book or its database.
    template <typename Acao>
    auto Com(Acao acao) const {
        BancoDados banco(pasta + QString::fromUtf16(kNomeArquivoBanco));
        LivroReceitas livro(banco, pasta);
        return acao(livro);
    }
    qint64 GuardarComFigura(const QString& nome, const QByteArray& figura) const {
        // Lives until this method returns, so the source picture exists while `Guardar` reads it
        // and is gone afterwards.
        QTemporaryDir temporaria;
        const QString caminho = temporaria.filePath(QStringLiteral("f.png"));
        GravarBytes(caminho, figura);
        return Com([&](LivroReceitas& livro) {
            return Guardar(livro, ReceitaTeste(nome), EstadoFigura::Arquivo(caminho));
        });
    }
    int Receitas() const {
        return Com([](LivroReceitas& livro) {
            return livro.Banco()
                .AbrirRecordset(QStringLiteral("Select count(*) from Receitas"))
                .Campo(0)
                .toInt();
        });
    }
};

// A package of `quantas` recipes, each with a picture of noise.
QString PacoteComFiguras(const QString& caminho, int quantas) {
    QString texto = CabecalhoPacote();
    QByteArray pacote = CodificarWindows1252(texto);
    for (int i = 0; i < quantas; ++i) {
        Receita receita = ReceitaTeste(QStringLiteral("Receita %1").arg(i));
        // Each recipe names the same picture file, while the seeds 7, 8 and so on give each its
        // own bytes. The import therefore cannot keep the names as they come without the pictures
        // colliding.
        receita.figura = QStringLiteral("F0000001.img");
        EscreverReceitaPacote(pacote, receita,
                              Base64Class::CodificarBytes(FiguraRuidosa(60, 7 + i)));
    }
    QByteArray container;
    qint32 codigo = 0;
    CompactarDados(pacote, container, 9, codigo, true);
    GravarBytes(caminho, container);
    return caminho;
}

// Leaves `livres` bytes free on the unit's file system: filled to the last byte, then given
// back.
void DeixarLivres(const UnidadePequena& unidade, qint64 livres) {
    const QByteArray caminho = QFile::encodeName(unidade.Caminho(QStringLiteral("enchimento")));
    const int descritor = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(descritor, 0);
    const QByteArray bloco(64 * 1024, 'x');
    qint64 total = 0;
    // Writes until the system refuses more. A short write near the end still counts towards
    // `total`, so it matches the size of the file.
    for (ssize_t escritos; (escritos = ::write(descritor, bloco.data(), bloco.size())) > 0;)
        total += escritos;
    // Cutting the tail off the filler frees that much space: with 7 MiB written and 4 MiB wanted,
    // 3 MiB stay. Asking for more than was written empties the file instead of giving a negative
    // length.
    ASSERT_EQ(::ftruncate(descritor, std::max<qint64>(0, total - livres)), 0);
    ::close(descritor);
}

// Each job runs on a disk filled at several points: it succeeds whole, or fails with a
// message (status 1 on the command line) leaving everything as it was.
struct Trabalho {
    // True when it reports success; else `mensagem` holds what it said.
    std::function<bool(QString& mensagem)> executar;
    // The whole result a reported success must have left.
    std::function<void()> conferir;
};
// `preparar` runs again for each amount of free space, on a new unit and before the disk is
// filled. What it writes in `pasta` becomes the old state a failure must leave, and the job must
// own copies of what it uses, since it runs after `preparar` has returned.
struct CasoDisco {
    const char* descricao;
    // Prepares the book in `pasta` (on the unit) and returns the job.
    std::function<Trabalho(const QString& pasta)> preparar;
};

// Counts the recipes whose picture file loads as an image, so a recipe stored with a missing or
// cut picture lowers the number.
int FigurasGuardadas(const Livro& livro) {
    return livro.Com([](LivroReceitas& l) {
        int boas = 0;
        for (Recordset rs = l.Banco().AbrirRecordset(
                 QStringLiteral("Select Figura from Receitas Where Figura is not null"));
             !rs.Eof(); rs.MoveNext())
            boas += !LerFigura(l.CaminhoFigura(rs.Campo(0).toString())).isNull();
        return boas;
    });
}

const CasoDisco kCasosDisco[] = {
    {"importing a package with pictures",
     [](const QString& pasta) {
         Livro livro(pasta + QStringLiteral("livro/"));
         livro.GuardarComFigura(QStringLiteral("Antiga"), FiguraRuidosa(20, 1));
         // Static, because the job reads the package after this function has returned. Being off
         // the unit, the package takes none of its space and stays readable when the disk is full.
         static QTemporaryDir fora;
         const QString pacote = PacoteComFiguras(fora.filePath(QStringLiteral("p.pn$")), 6);
         return Trabalho{
             [livro, pacote](QString& mensagem) {
                 const Resultado r = Executar(livro.pasta, {QStringLiteral("importar"), pacote});
                 mensagem = r.erros;
                 return r.status == 0;
             },
             [livro] {
                 // The recipe stored beforehand plus the six of the package.
                 EXPECT_EQ(livro.Receitas(), 7);
                 EXPECT_EQ(FigurasGuardadas(livro), 7);
             }};
     }},
    {"exporting a package with pictures",
     [](const QString& pasta) {
         Livro livro(pasta + QStringLiteral("livro/"));
         for (int i = 0; i < 4; ++i)
             livro.GuardarComFigura(QStringLiteral("R%1").arg(i), FiguraRuidosa(60, 30 + i));
         // An earlier output under the same name: its digest is in the snapshot, so an export that
         // fails after truncating or partly replacing it is caught.
         GravarBytes(pasta + QStringLiteral("saida.pn$"), "anterior");
         const QString saida = pasta + QStringLiteral("saida.pn$");
         return Trabalho{
             [livro, saida](QString& mensagem) {
                 const Resultado r = Executar(livro.pasta, {QStringLiteral("exportar"), saida});
                 mensagem = r.erros;
                 return r.status == 0;
             },
             [saida] {
                 EXPECT_EQ(TextoDoPacote(saida).count(QStringLiteral("<DADOS_FIGURA>")), 4);
             }};
     }},
    {"writing a recipe's e-mail",
     [](const QString& pasta) {
         // The book stays off the unit, so the message is the only thing there for a full disk to
         // damage.
         static QTemporaryDir fora;
         const Livro livro(fora.path() + QStringLiteral("/livro/"));
         const QByteArray figura = FiguraRuidosa(60, 3);
         const qint64 id = livro.GuardarComFigura(QStringLiteral("Bolo"), figura);
         const QString mensagem = pasta + QStringLiteral("bolo.eml");
         GravarBytes(mensagem, "anterior");
         return Trabalho{[livro, mensagem, id](QString& erros) {
                             const Resultado r =
                                 Executar(livro.pasta,
                                          {QStringLiteral("email"), QString::number(id), mensagem});
                             erros = r.erros;
                             return r.status == 0;
                         },
                         [mensagem, figura] {
                             // The picture and the closing boundary: the message is whole.
                             const QByteArray texto = BytesArquivo(mensagem);
                             // These 40 base64 characters stand for the first 30 bytes of the
                             // picture.
                             EXPECT_TRUE(texto.contains(figura.toBase64().left(40)));
                             EXPECT_TRUE(texto.trimmed().endsWith("--"));
                         }};
     }},
    {"saving a recipe with a new picture",
     [](const QString& pasta) {
         const Livro livro(pasta + QStringLiteral("livro/"));
         const qint64 id = livro.GuardarComFigura(QStringLiteral("Bolo"), FiguraRuidosa(20, 4));
         static QTemporaryDir fora;
         const QString nova = fora.filePath(QStringLiteral("nova.png"));
         // About 67,500 bytes of noise, so the picture cannot fit when 0, 8 or 40 KiB are free,
         // while 120 KiB would hold it alone. It is kept off the unit so that only the book's copy
         // competes for space.
         GravarBytes(nova, FiguraRuidosa(150, 5));
         return Trabalho{[livro, id, nova](QString& mensagem) {
                             try {
                                 // Called in this process, where a failure arrives as `ErroBanco`
                                 // and its description serves as the message. An exception of
                                 // another type is not caught and fails the test.
                                 livro.Com([&](LivroReceitas& l) {
                                     Receita receita = ReceitaTeste(QStringLiteral("Bolo novo"));
                                     // The recipe keeps its id, so the new picture is looked for
                                     // under the name made from that id.
                                     receita.id = id;
                                     return Guardar(l, receita, EstadoFigura::Arquivo(nova));
                                 });
                                 return true;
                             } catch (const ErroBanco& erro) {
                                 mensagem = erro.descricao();
                                 return false;
                             }
                         },
                         [livro, id, nova] {
                             EXPECT_EQ(BytesArquivo(livro.pasta + QStringLiteral("Fotos/") +
                                                    NomeArquivoFigura(id)),
                                       BytesArquivo(nova));
                         }};
     }},
    {"deleting recipes with pictures",
     [](const QString& pasta) {
         const Livro livro(pasta + QStringLiteral("livro/"));
         std::vector<qint64> ids;
         ids.reserve(3);
         for (int i = 0; i < 3; ++i)
             ids.push_back(
                 livro.GuardarComFigura(QStringLiteral("R%1").arg(i), FiguraRuidosa(30, 9 + i)));
         return Trabalho{[livro, ids](QString& mensagem) {
                             try {
                                 livro.Com([&](LivroReceitas& l) {
                                     // Deleting counts as a writer too: the test demands that this
                                     // case fail at one amount of free space or more, and then all
                                     // three recipes and their pictures must still be there.
                                     l.ExcluirReceitas(ids);
                                     return 0;
                                 });
                                 return true;
                             } catch (const ErroBanco& erro) {
                                 mensagem = erro.descricao();
                                 return false;
                             }
                         },
                         [livro] {
                             EXPECT_EQ(livro.Receitas(), 0);
                             // Hidden files count as leftovers, but folders do not, so an empty
                             // `.pendentes` may remain.
                             EXPECT_TRUE(QDir(livro.pasta + QStringLiteral("Fotos"))
                                             .entryList(QDir::Files | QDir::Hidden)
                                             .isEmpty());
                         }};
     }},
    {"printing to a PDF",
     [](const QString& pasta) {
         const QString arquivo = pasta + QStringLiteral("receitas.pdf");
         GravarBytes(arquivo, "anterior");
         return Trabalho{[arquivo](QString& mensagem) {
                             const QImage ruido = QImage::fromData(FiguraRuidosa(200, 11));
                             const bool gravado = GravarPdf(
                                 arquivo, QPageLayout::Portrait, [&](QPagedPaintDevice& pdf) {
                                     QPainter pintor(&pdf);
                                     for (int pagina = 0; pagina < 3; ++pagina) {
                                         // The painter starts on the first page, so a new one is
                                         // asked for only before the second and third. Calling it
                                         // each time would leave a blank page in front.
                                         if (pagina > 0) pdf.newPage();
                                         pintor.drawImage(QRect(0, 0, 3000, 3000), ruido);
                                     }
                                 });
                             // `GravarPdf` reports only true or false, so the job supplies the
                             // text that the test requires of a failure.
                             if (!gravado) mensagem = QStringLiteral("não gravado");
                             return gravado;
                         },
                         [arquivo] {
                             const QByteArray pdf = BytesArquivo(arquivo);
                             EXPECT_TRUE(pdf.startsWith("%PDF"));
                             // The end marker is the last thing in a PDF, so a file cut short
                             // lacks it.
                             EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
                         }};
     }},
};

// Runs each job at six amounts of free space, from none to 4 MiB. Which of them fail is left open;
// what is fixed is that a success passes `conferir` and a failure has a message and an unchanged
// folder.
TEST(DiscoCheio, EveryWriterFailsWholeOrSucceedsWholeWhereverTheDiskFills) {
    for (const CasoDisco& caso : kCasosDisco) {
        int falhas = 0;
        for (const qint64 livres :
             {0LL, 8LL << 10, 40LL << 10, 120LL << 10, 260LL << 10, 4LL << 20}) {
            SCOPED_TRACE(::testing::Message() << caso.descricao << ", " << livres << " free");
            UnidadePequena unidade("8m");
            // Skipping returns from the whole test, not just from this case.
            if (!unidade.Montada()) GTEST_SKIP() << "mounting a small tmpfs needs root";
            const QString pasta = unidade.Pasta() + QStringLiteral("dados/");
            QDir().mkpath(pasta);
            const Trabalho trabalho = caso.preparar(pasta);
            // Taken after the preparation and before the job, so it holds the book and the earlier
            // outputs as the job finds them.
            const QStringList antes = Conteudo(pasta);
            DeixarLivres(unidade, livres);
            QString mensagem;
            if (trabalho.executar(mensagem)) {
                trabalho.conferir();
                continue;
            }
            ++falhas;
            EXPECT_FALSE(mensagem.trimmed().isEmpty());
            // The filler goes first so that the settling below has room to write.
            QFile::remove(unidade.Caminho(QStringLiteral("enchimento")));
            // What the next start settles is part of the old state.
            if (QFileInfo::exists(pasta + QStringLiteral("livro/")))
                Livro(pasta + QStringLiteral("livro/")).Com([&](LivroReceitas& l) {
                    // Does what a start does with pictures a broken job left staged. It runs only
                    // when the book is on the unit, which the e-mail and PDF cases do not have.
                    ConcluirFigurasPendentes(l.Banco(), PastaFotos(l.PastaAplicacao()));
                    return 0;
                });
            EXPECT_EQ(Conteudo(pasta), antes);
        }
        // Without a failure the case would have shown only that the job works on a disk with room.
        EXPECT_GT(falhas, 0) << caso.descricao << ": the disk never filled";
    }
}

// Each link planted in the book folder points outside it; the job leaves what is outside as
// it was, replacing the link or stopping with a message.
struct CasoLink {
    // Names the case in the trace of a failed check.
    const char* descricao;
    // The links to plant, relative to the book folder; each points at `fora`.
    std::function<QStringList(const Livro& livro)> links;
    QStringList argumentos;  // the command; "PACOTE" stands for a package of two recipes
    bool falha;              // stops with a message rather than going on
};

int GeracaoLivro(const Livro& livro) {
    return livro.Com([](LivroReceitas& l) { return LerGeracao(l.Banco()); });
}

const CasoLink kCasosLink[] = {
    {"a predictable staged picture",
     [](const Livro& livro) {
         // Guesses the names an import would stage its pictures under: ids 1 and 2, which the
         // package's two recipes take in an empty book, at each of the next two generations. From
         // generation 3 that gives four links, ending in `.4.novo` and `.5.novo`.
         QStringList links;
         for (int id = 1; id <= 2; ++id)
             for (int geracao = 1; geracao <= 2; ++geracao)
                 links << QStringLiteral("Fotos/.pendentes/%1.%2.novo")
                              .arg(NomeArquivoFigura(id))
                              .arg(GeracaoLivro(livro) + geracao);
         return links;
     },
     {QStringLiteral("importar"), QStringLiteral("PACOTE")},
     false},
    {"the import's old text name",
     [](const Livro&) { return QStringList{QStringLiteral("PacoteReceita.pnl")}; },
     {QStringLiteral("importar"), QStringLiteral("PACOTE")},
     false},
    {"the export's old text name",
     [](const Livro& livro) {
         // The export needs a recipe to write. It is stored here, before the links are planted, so
         // saving it does not meet them.
         livro.GuardarComFigura(QStringLiteral("Bolo"), FiguraRuidosa(20, 2));
         return QStringList{QStringLiteral("PacoteReceitas.pnl")};
     },
     {QStringLiteral("exportar"), QStringLiteral("PACOTE")},
     false},
    // Every verb first settles pending pictures, which removes a link planted there.
    {"the pending folder",
     [](const Livro&) { return QStringList{QStringLiteral("Fotos/.pendentes")}; },
     {QStringLiteral("importar"), QStringLiteral("PACOTE")},
     false},
    {"the pictures folder",
     [](const Livro&) { return QStringList{QStringLiteral("Fotos")}; },
     {QStringLiteral("importar"), QStringLiteral("PACOTE")},
     true},
    {"the package the button writes",
     [](const Livro& livro) {
         // Here the output path itself is the link, so the export must put a regular file in its
         // place rather than write to the target.
         livro.GuardarComFigura(QStringLiteral("Bolo"), FiguraRuidosa(20, 2));
         return QStringList{QStringLiteral("PacoteReceita.pn$")};
     },
     {QStringLiteral("exportar"), QStringLiteral("LIVRO/PacoteReceita.pn$")},
     false},
};

TEST(LinksPlantados, NothingOutsideTheBookFolderIsWrittenThroughALinkInIt) {
    for (const CasoLink& caso : kCasosLink) {
        SCOPED_TRACE(caso.descricao);
        QTemporaryDir raiz;
        const QString fora = raiz.filePath(QStringLiteral("fora"));
        QDir().mkpath(fora);
        GravarBytes(fora + QStringLiteral("/alvo"), "intocado");
        const Livro livro(raiz.filePath(QStringLiteral("livro/")));
        const QString pacote = PacoteComFiguras(raiz.filePath(QStringLiteral("p.pn$")), 2);
        for (const QString& link : caso.links(livro)) {
            // `QFile::link` does not make folders, and the staged names lie in `Fotos/.pendentes`,
            // which a new book may not have yet.
            QDir().mkpath(QFileInfo(livro.pasta + link).path());
            // Files point at a file, folders (no extension) at a folder.
            const QString alvo = QFileInfo(link).fileName().lastIndexOf(u'.') > 0
                                     ? fora + QStringLiteral("/alvo")
                                     : fora;
            // `.pendentes` has its only dot at index 0 and `Fotos` has none, so both count as
            // folders; `PacoteReceita.pnl` has its dot at 13 and counts as a file. An existing
            // name is not replaced, so a case that could not plant its link stops here instead of
            // passing without one.
            ASSERT_TRUE(QFile::link(alvo, livro.pasta + link)) << link.toStdString();
        }
        const QStringList antes = Conteudo(fora);
        QStringList argumentos = caso.argumentos;
        // The match is case-sensitive, so `PACOTE` leaves `LIVRO/PacoteReceita.pn$` alone and only
        // the next line changes it.
        argumentos.replaceInStrings(QStringLiteral("PACOTE"), pacote);
        argumentos.replaceInStrings(QStringLiteral("LIVRO/"), livro.pasta);
        const Resultado r = Executar(livro.pasta, argumentos);

        // Shows both a change to `alvo` and a new file dropped into the linked folder.
        EXPECT_EQ(Conteudo(fora), antes);
        EXPECT_EQ(r.status, caso.falha ? 1 : 0) << r.erros.toStdString();
        if (caso.falha) {
            EXPECT_TRUE(r.erros.contains(QStringLiteral("não é uma pasta comum")))
                << r.erros.toStdString();
            // The refusal must come before anything is stored: no recipe stays behind without its
            // picture.
            EXPECT_EQ(livro.Receitas(), 0);
        } else if (caso.argumentos.front() == u"importar") {
            EXPECT_EQ(FigurasGuardadas(livro), 2);
        } else {
            // For the case that exports to `PACOTE`, the path already holds a package with two
            // pictures, so a count of one also shows that it was replaced.
            EXPECT_EQ(TextoDoPacote(argumentos.last()).count(QStringLiteral("<DADOS_FIGURA>")), 1);
            EXPECT_FALSE(QFileInfo(argumentos.last()).isSymLink());
        }
    }
}

TEST(LinksPlantados, ALinkAmongThePendingPicturesNeverBecomesOne) {
    QTemporaryDir raiz;
    const QString alvo = raiz.filePath(QStringLiteral("alvo"));
    GravarBytes(alvo, "intocado");
    const Livro livro(raiz.filePath(QStringLiteral("livro/")));
    // Made as a real folder, so that the link inside it is what gets judged and not the folder.
    QDir().mkpath(livro.pasta + QStringLiteral("Fotos/.pendentes"));
    // Generation 0 counts as committed: a start would move a staged file of ours in.
    ASSERT_TRUE(
        QFile::link(alvo, livro.pasta + QStringLiteral("Fotos/.pendentes/F0000009.img.0.novo")));
    livro.Com([](LivroReceitas& l) {
        ConcluirFigurasPendentes(l.Banco(), PastaFotos(l.PastaAplicacao()));
        return 0;
    });
    EXPECT_FALSE(QFileInfo::exists(livro.pasta + QStringLiteral("Fotos/F0000009.img")));
    // `exists` follows links and is false for a broken one, so the link itself is checked for
    // separately.
    EXPECT_FALSE(QFileInfo(livro.pasta + QStringLiteral("Fotos/F0000009.img")).isSymLink());
    // The target must keep its bytes too: settling may drop the link but not write through it.
    EXPECT_EQ(BytesArquivo(alvo), "intocado");
}

}  // namespace
}  // namespace panelora
