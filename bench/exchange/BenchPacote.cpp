// A package of 1,000 recipes (five lines each, a quarter with a 50 KB picture): imported into
// an empty book beside unpacking it the same way, the SQLite C API inserting the same rows and
// the same pictures written and flushed together; and exported beside reading the same rows,
// writing the same text and one compress2.
#include "backup/Compactacao.h"
#include "core/Windows1252.h"
#include "exchange/Base64Class.h"
#include "exchange/EscritaPacote.h"
#include "exchange/ExportacaoPacote.h"
#include "exchange/ImportacaoPacote.h"
#include "exchange/LeitorBlocos.h"
#include "exchange/LeituraPacote.h"
#include "livro/ArquivoFigura.h"
#include "livro/EsquemaBanco.h"
#include "livro/LivroPacotes.h"
#include "search/LivroMilhao.h"
#include "support/Medicao.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace panelora::bench {
namespace {

// One recipe in four gets a picture, so 1,000 recipes carry 250 of them. The import runs check
// their count against this same constant.
constexpr int kReceitas = 1000;
constexpr double kMetaImportacao = 1.5;
constexpr double kMetaExportacao = 1.3;
constexpr double kMetaPicoExportacaoMb = 64;
constexpr double kMetaPicoImportacaoMb = 256;

// A small PNG followed by random bytes: read as a picture, compressed as one.
QByteArray Figura(std::mt19937& gerador) {
    QImage imagem(16, 16, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The loop that follows appends to bytes directly, so buffer must not be used after this save.
    // It adds the low 8 bits of each draw until 51,200 bytes are reached. The generator is shared
    // by reference, which makes each picture's noise different.
    imagem.save(&buffer, "PNG");
    while (bytes.size() < 50 * 1024) bytes += static_cast<char>(gerador());
    return bytes;
}

// Builds the recipes in memory and also hands each picture's bytes out through figuras. The fixed
// seed makes the package's input the same from run to run.
std::vector<ReceitaNova> Receitas(std::vector<QByteArray>& figuras) {
    std::mt19937 gerador(7);
    std::vector<ReceitaNova> receitas;
    for (int i = 0; i < kReceitas; ++i) {
        ReceitaNova nova;
        // An alias into nova, valid only until nova is moved into the vector at the end of the
        // turn.
        Receita& r = nova.receita;
        r.nome = QStringLiteral("Receita %1").arg(i);
        r.modo = QStringLiteral("Misture tudo.\r\nAsse por 40 minutos.");
        r.classificacao = QStringLiteral("Doces");
        r.porcoes = 4;
        r.calorias = 250;
        r.tipo = 1;
        for (int k = 0; k < 5; ++k)
            r.ingredientes.push_back(NovaLinhaIngrediente(
                QStringLiteral("2"), QStringLiteral("xícaras"), QStringLiteral("item %1").arg(k)));
        // True for i = 0, 4, 8 up to 996: 250 pictures of 51,200 bytes, about 12 MB in all.
        if (i % 4 == 0) {
            figuras.push_back(Figura(gerador));
            // The lambda holds its own QByteArray, not a reference into figuras, so it stays valid
            // when the vector grows and moves its elements.
            nova.figura = [bytes = figuras.back()] { return bytes; };
        }
        receitas.push_back(std::move(nova));
    }
    return receitas;
}

// For statements that return no rows. An error goes to Falhar with SQLite's own message, read from
// the connection.
void Executar(sqlite3* banco, const char* sql) {
    if (sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Falhar(sqlite3_errmsg(banco));
}

// Written without waiting: the disk starts on it now, and one wait for all comes at the end.
int GravarFigura(const QString& caminho, const QByteArray& bytes) {
    // An existing file is emptied first, so no old bytes can remain after a shorter picture.
    // encodeName turns the path into the bytes the system calls expect.
    const int arquivo =
        ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (arquivo < 0 ||
        ::write(arquivo, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size())
        Falhar("write");
    ::sync_file_range(arquivo, 0, 0, SYNC_FILE_RANGE_WRITE);
    // Returned still open: the caller has to flush and close it. ImportarDireto keeps one
    // descriptor per picture until its end, 250 for this package, so a larger package also needs a
    // higher limit of open files.
    return arquivo;
}

// The package unpacked in memory and read by the same reader, its rows inserted through the
// C API in one transaction, its pictures written and flushed together before the commit.
void ImportarDireto(const QString& livro, const QString& pacote) {
    QFile arquivoPacote(pacote);
    if (!arquivoPacote.open(QIODevice::ReadOnly)) Falhar("no package");
    QByteArray texto;
    qint32 codigo = 0;
    if (!DescompactarDados(arquivoPacote.readAll(), texto, codigo, -1)) Falhar("unpacking");
    // The buffer reads texto in place, so texto must outlive both fonte and blocos and stay
    // unchanged while they read.
    QBuffer fonte(&texto);
    fonte.open(QIODevice::ReadOnly);
    LeitorBlocos blocos(fonte);
    sqlite3* banco = nullptr;
    sqlite3_open(QFile::encodeName(livro).constData(), &banco);
    // IMMEDIATE takes the write lock at once rather than at the first insert, and the single
    // transaction spares a disk wait per row.
    Executar(banco, "BEGIN IMMEDIATE");
    sqlite3_stmt* receita = nullptr;
    sqlite3_stmt* linha = nullptr;
    sqlite3_stmt* figura = nullptr;
    sqlite3_prepare_v2(banco,
                       "Insert into Receitas (Nome, Data, Classificacao, Modo, Tipo, Porcoes, "
                       "Calorias, Figura) Values (?, '2026-01-01', ?, ?, ?, ?, ?, ?)",
                       -1, &receita, nullptr);
    sqlite3_prepare_v2(banco,
                       "Insert into Ingredientes (id_receitas, Ingrediente, Quantidade, Unidade) "
                       "Values (?, ?, ?, ?)",
                       -1, &linha, nullptr);
    // A statement of its own because the picture's file name is built from the recipe's id, and
    // that id exists only after the insert.
    sqlite3_prepare_v2(banco, "Update Receitas set Figura = ? Where id_receitas = ?", -1, &figura,
                       nullptr);
    // QFileInfo::path gives the folder without a closing slash, so one is added before PastaFotos
    // gets it.
    const QString fotos = PastaFotos(QFileInfo(livro).path() + u'/');
    QDir().mkpath(fotos);
    std::vector<int> gravadas;
    while (const std::optional<QByteArray> proximo = blocos.Proximo()) {
        const QByteArray& bloco = *proximo;
        const std::optional<Receita> lida = LerReceitaPacote(bloco);
        // A block that does not read as a recipe is passed over and inserts nothing.
        if (!lida) continue;
        const Receita& r = *lida;
        // Named variables keep the UTF-8 bytes alive through the bind calls. SQLITE_TRANSIENT then
        // makes SQLite copy them, so they may go when the turn ends. Length -1 means up to the
        // terminating zero.
        const QByteArray nome = r.nome.toUtf8(), classificacao = r.classificacao.toUtf8(),
                         modo = r.modo.toUtf8();
        sqlite3_bind_text(receita, 1, nome.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(receita, 2, classificacao.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(receita, 3, modo.constData(), -1, SQLITE_TRANSIENT);
        // A number the package lacks is stored as 0, not as NULL.
        sqlite3_bind_double(receita, 4, r.tipo.value_or(0));
        sqlite3_bind_double(receita, 5, r.porcoes.value_or(0));
        sqlite3_bind_double(receita, 6, r.calorias.value_or(0));
        // Figura starts as NULL and is set by the update below, only for a recipe that brings a
        // picture.
        sqlite3_bind_null(receita, 7);
        sqlite3_step(receita);
        // A statement must be reset before it can be bound again. Reset keeps the old values, so
        // each parameter is bound anew for each recipe.
        sqlite3_reset(receita);
        // Read before the ingredient rows go in: each of those inserts changes the last rowid, and
        // later lines would be tied to the wrong recipe.
        const sqlite3_int64 id = sqlite3_last_insert_rowid(banco);
        if (const QByteArray bytes = LerFiguraPacote(bloco); !bytes.isEmpty()) {
            // The id names the file, so pictures of recipes with equal names cannot overwrite one
            // another.
            gravadas.push_back(GravarFigura(fotos + NomeArquivoFigura(id), bytes));
            const QByteArray nomeFigura = NomeArquivoFigura(id).toUtf8();
            sqlite3_bind_text(figura, 1, nomeFigura.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(figura, 2, id);
            sqlite3_step(figura);
            sqlite3_reset(figura);
        }
        for (const LinhaIngrediente& l : r.ingredientes) {
            const QByteArray ingrediente = l.nome.toUtf8(), quantidade = l.quantidade.toUtf8(),
                             unidade = l.unidade.toUtf8();
            sqlite3_bind_int64(linha, 1, id);
            sqlite3_bind_text(linha, 2, ingrediente.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(linha, 3, quantidade.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(linha, 4, unidade.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(linha);
            sqlite3_reset(linha);
        }
    }
    // One flush for all the pictures: their writes started as each was written.
    for (const int arquivo : gravadas) {
        if (::fdatasync(arquivo) != 0) Falhar("flush");
        ::close(arquivo);
    }
    // All three statements are finalized before the close, because sqlite3_close refuses a
    // connection that still has statements open.
    sqlite3_finalize(receita);
    sqlite3_finalize(linha);
    sqlite3_finalize(figura);
    Executar(banco, "COMMIT");
    sqlite3_close(banco);
}

// The same rows read through the C API, the same text and one compress2.
void ExportarDireto(const QString& livro, const QString& destino) {
    sqlite3* banco = nullptr;
    sqlite3_open(QFile::encodeName(livro).constData(), &banco);
    sqlite3_stmt* receitas = nullptr;
    sqlite3_stmt* linhas = nullptr;
    // With "Select *" the columns are read by position below (1 for the name, 12 for the picture),
    // so this function depends on the column order of the table. A column added in the middle
    // would shift them without an error.
    sqlite3_prepare_v2(banco, "Select * from Receitas Order By Nome", -1, &receitas, nullptr);
    sqlite3_prepare_v2(banco,
                       "Select Quantidade, Unidade, Ingrediente from Ingredientes Where "
                       "id_receitas = ? Order By id_ingredientes",
                       -1, &linhas, nullptr);
    // A NULL column gives a null pointer, which fromUtf8 turns into an empty string. That is what
    // the test for a picture relies on.
    const auto texto = [](sqlite3_stmt* s, int coluna) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, coluna)));
    };
    // The text opens with the signature on a line of its own; the recipes are appended after it to
    // the same buffer, which holds the whole export until it is compressed.
    QByteArray saida = CodificarWindows1252(AssinaturaPacote() + QStringLiteral("\r\n"));
    const QString fotos = PastaFotos(QFileInfo(livro).path() + u'/');
    while (sqlite3_step(receitas) == SQLITE_ROW) {
        Receita r;
        r.nome = texto(receitas, 1);
        r.classificacao = texto(receitas, 3);
        r.modo = texto(receitas, 4);
        r.tipo = sqlite3_column_double(receitas, 5);
        r.porcoes = sqlite3_column_double(receitas, 7);
        r.calorias = sqlite3_column_double(receitas, 10);
        r.figura = texto(receitas, 12);
        sqlite3_bind_int64(linhas, 1, sqlite3_column_int64(receitas, 0));
        // The selected order of quantity, unit and ingredient is also the order of the fields in
        // the braces; change both together.
        while (sqlite3_step(linhas) == SQLITE_ROW)
            r.ingredientes.push_back({texto(linhas, 0), texto(linhas, 1), texto(linhas, 2)});
        // Needed before the next recipe's id can be bound to the same statement.
        sqlite3_reset(linhas);
        QByteArray figura;
        if (!r.figura.isEmpty()) {
            QFile arquivo(fotos + r.figura);
            // A picture file that cannot be opened leaves figura empty, and the recipe is still
            // written.
            if (arquivo.open(QIODevice::ReadOnly))
                figura = Base64Class::CodificarBytes(arquivo.readAll());
        }
        EscreverReceitaPacote(saida, r, figura);
    }
    sqlite3_finalize(receitas);
    sqlite3_finalize(linhas);
    sqlite3_close(banco);
    // The size goes in as the buffer's capacity and comes back as the compressed length, which is
    // what gets written.
    uLongf tamanho = compressBound(static_cast<uLong>(saida.size()));
    QByteArray compactado(static_cast<qsizetype>(tamanho), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(compactado.data()), &tamanho,
              reinterpret_cast<const Bytef*>(saida.constData()), static_cast<uLong>(saida.size()),
              9);
    QFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly)) Falhar("no package");
    arquivo.write(compactado.constData(), static_cast<qint64>(tamanho));
}

// Every recipe of the million-recipe book, ours beside the direct read and one compress2.
void MedirMilhao(const QString& temporaria) {
    const QString pasta = PastaLivroMilhao();
    BancoDados banco(pasta + QString::fromUtf16(kNomeArquivoBanco));
    LivroReceitas livro(banco, pasta);
    const QString pacote = temporaria + QStringLiteral("/milhao.pn$");
    ZerarPicoMemoria();
    const double nosso = MelhorTempo(
        [&] {
            if (!GerarPacote(livro, {}, pacote).gerado) Falhar("export failed");
        },
        1);
    // Read before ExportarDireto runs, since that keeps the text of the whole book in memory and
    // would raise the peak.
    const double pico = PicoMemoriaMb();
    const QString direto = temporaria + QStringLiteral("/milhao-direto.pn$");
    const double referencia = MelhorTempo([&] { ExportarDireto(banco.strConexao(), direto); }, 1);
    // Only the reference's package goes; ours stays, as the import below reads it.
    QFile::remove(direto);
    ImprimirRazao("export_1m", nosso, referencia, kMetaExportacao);
    ImprimirPicoMb("export_1m", pico, kMetaPicoExportacaoMb);

    // The same package back into an empty book, every recipe.
    const QString vazio = temporaria + QStringLiteral("/vazio/");
    QDir().mkpath(vazio);
    CriarBancoSeAusente(vazio + QString::fromUtf16(kNomeArquivoBanco));
    BancoDados bancoVazio(vazio + QString::fromUtf16(kNomeArquivoBanco));
    LivroReceitas livroVazio(bancoVazio, vazio);
    // The peak starts again here, so the import's figure covers opening the package as well as
    // bringing the recipes in.
    ZerarPicoMemoria();
    {
        const PacoteAberto aberto(pacote, vazio);
        // One mark per recipe in the package, all set. The count comes from the opened package, so
        // it has to be open first.
        const std::vector<bool> todas(static_cast<size_t>(aberto.Quantidade()), true);
        // The number of recipes imported is compared with the full million, so a partial import
        // ends the run instead of yielding a low peak.
        if (aberto
                .Importar(
                    livroVazio, todas, [](const QString&) { return true; }, QDate(2026, 1, 1))
                .importadas != 1000000)
            Falhar("the million-recipe package did not come back whole");
    }
    ImprimirPicoMb("import_1m", PicoMemoriaMb(), kMetaPicoImportacaoMb);
}

}  // namespace
}  // namespace panelora::bench

int main(int argc, char** argv) {
    using namespace panelora;
    using namespace panelora::bench;
    QCoreApplication aplicacao(argc, argv);
    const QTemporaryDir pasta;
    // First, while no buffer of the other figures is held.
    if (PedidoMilhao(argc, argv)) MedirMilhao(pasta.path());
    const QString base = pasta.path() + u'/';
    std::vector<QByteArray> figuras;
    const std::vector<ReceitaNova> receitas = Receitas(figuras);

    // The package, from a book holding the recipes.
    const QString origem = base + QStringLiteral("origem/");
    QDir().mkpath(origem);
    CriarBancoSeAusente(origem + QString::fromUtf16(kNomeArquivoBanco));
    BancoDados bancoOrigem(origem + QString::fromUtf16(kNomeArquivoBanco));
    LivroReceitas livroOrigem(bancoOrigem, origem);
    // The source book is filled once, outside any timing; both exports read it.
    InserirReceitas(livroOrigem, receitas, QDate(2026, 1, 1));
    const QString pacote = base + QStringLiteral("pacote.pn$");

    const double nossaExportacao = MelhorTempo([&] {
        // The empty list leaves no recipe out: the imports below expect all kReceitas back from
        // this package.
        if (!GerarPacote(livroOrigem, {}, pacote).gerado) Falhar("export failed");
    });
    const double exportacaoDireta = MelhorTempo(
        [&] { ExportarDireto(bancoOrigem.strConexao(), base + QStringLiteral("direto.pn$")); });

    // Numbers the folders so that no book is used twice. Each round takes two: the first uses
    // destino1 for ours and destino2 for the reference, the third destino5 and destino6.
    int rodada = 0;
    const auto livroVazio = [&] {
        const QString destino = base + QStringLiteral("destino%1/").arg(++rodada);
        QDir().mkpath(destino);
        CriarBancoSeAusente(destino + QString::fromUtf16(kNomeArquivoBanco));
        return destino;
    };
    // Each run gets its empty book ready before the clock starts.
    QString destino;
    // Start values in seconds, far above any real run, so the first measurement replaces them.
    double nossaImportacao = 1e9, importacaoDireta = 1e9;
    // Three rounds of a single run each, not one call with three runs: a repeated run would import
    // into a book that already holds the recipes.
    for (int i = 0; i < 3; ++i) {
        destino = livroVazio();
        nossaImportacao =
            std::min(nossaImportacao,
                     MelhorTempo(
                         [&] {
                             // The book is opened inside the timed part because ImportarDireto
                             // opens and closes its own connection there too.
                             BancoDados banco(destino + QString::fromUtf16(kNomeArquivoBanco));
                             LivroReceitas livro(banco, destino);
                             const PacoteAberto aberto(pacote, destino);
                             const std::vector<bool> todas(kReceitas, true);
                             if (aberto
                                     .Importar(
                                         livro, todas, [](const QString&) { return true; },
                                         QDate(2026, 1, 1))
                                     .importadas != kReceitas)
                                 Falhar("import failed");
                         },
                         1));
        // A fresh book again, since ours has just filled the previous one.
        destino = livroVazio();
        importacaoDireta = std::min(
            importacaoDireta,
            MelhorTempo(
                [&] { ImportarDireto(destino + QString::fromUtf16(kNomeArquivoBanco), pacote); },
                1));
    }
    std::printf("# package_import: ours %.1f ms, reference %.1f ms\n", nossaImportacao * 1000,
                importacaoDireta * 1000);
    ImprimirRazao("package_import", nossaImportacao, importacaoDireta, kMetaImportacao);
    std::printf("# package_export: ours %.1f ms, reference %.1f ms\n", nossaExportacao * 1000,
                exportacaoDireta * 1000);
    ImprimirRazao("package_export", nossaExportacao, exportacaoDireta, kMetaExportacao);
    return 0;
}
