// Opening the new-recipe editor and the search screen over a book of 100,000 recipes and
// 500,000 ingredient lines, each in a fresh main window on the offscreen platform (so the
// book's lists are read cold), beside the SQLite C API running the distinct queries of the
// screen's lists with its stock NOCASE on a fresh connection, sorted the faster of two ways.
#include "mainwindow/frmPrincipal.h"
#include "search/LivroGrande.h"
#include "support/DialogosMudos.h"
#include "support/Medicao.h"
#include "support/PastaPrograma.h"

#include <QApplication>
#include <QComboBox>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

using panelora::frmPrincipal;
using panelora::bench::Falhar;

constexpr int kReceitas = 100'000;
constexpr int kIngredientesPorReceita = 5;
constexpr double kMeta = 1.0;
constexpr int kRodadas = 7;

constexpr char kCategorias[] =
    "Select DISTINCT Classificacao from Receitas Where Classificacao "
    "is not null Order By Classificacao";
constexpr char kOrigens[] =
    "Select DISTINCT Origem from Receitas Where Origem is not null Order By Origem";
constexpr char kIngredientes[] =
    "Select DISTINCT Ingrediente from Ingredientes Order By Ingrediente";
constexpr char kUnidades[] =
    "Select DISTINCT Unidade from Ingredientes Where Unidade is not null "
    "Order By Unidade";

// A screen and what shows that it opened: its ingredient list, holding `extras` items
// besides the book's ingredient names.
struct Tela {
    const char* nome;
    void (frmPrincipal::*abrir)();
    const char* listaIngredientes;
    int extras;
    std::vector<const char*> consultas;  // the ingredient names' query last
};

// The reference: each query's rows as the texts a Qt list holds, sorted by SQLite or, without
// the query's Order By, in C++ (often the faster). The number of the last query's rows.
qsizetype ListasCruas(const QString& livro, const std::vector<const char*>& consultas,
                      bool ordenarEmCpp) {
    sqlite3* banco = nullptr;
    if (sqlite3_open_v2(livro.toUtf8().constData(), &banco, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        Falhar("no book");
    QStringList valores;
    for (const char* consulta : consultas) {
        QByteArray sql(consulta);
        if (ordenarEmCpp) sql.truncate(sql.indexOf(" Order By"));
        sqlite3_stmt* comando = nullptr;
        if (sqlite3_prepare_v2(banco, sql.constData(), -1, &comando, nullptr) != SQLITE_OK)
            Falhar(sqlite3_errmsg(banco));
        valores.clear();
        while (sqlite3_step(comando) == SQLITE_ROW)
            valores << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(comando, 0)),
                sqlite3_column_bytes(comando, 0));
        sqlite3_finalize(comando);
        if (ordenarEmCpp)
            std::sort(valores.begin(), valores.end(), [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
    }
    sqlite3_close(banco);
    return valores.size();
}

// One opening in a window built and shown beforehand; the items of its ingredient list.
double Abrir(panelora::bench::DialogosMudos& dialogos, const QString& pasta, const Tela& tela,
             qsizetype& itens) {
    frmPrincipal janela(panelora::DependenciasPrincipal{
        pasta, dialogos, 1, QLocale(QLocale::Portuguese, QLocale::Brazil), QString()});
    janela.show();
    QApplication::processEvents();
    const double tempo = panelora::bench::MelhorTempo([&] { (janela.*tela.abrir)(); }, 1);
    const auto* lista = janela.findChild<QComboBox*>(QString::fromLatin1(tela.listaIngredientes));
    if (!lista || !lista->isVisible()) Falhar("the screen did not open");
    itens = lista->count() - tela.extras;
    return tempo;
}

void Comparar(const panelora::bench::PastaPrograma& pasta, const Tela& tela) {
    panelora::bench::DialogosMudos dialogos;
    qsizetype nossos = 0;
    qsizetype delas = 0;
    double nosso = std::numeric_limits<double>::max();
    double referencia = nosso;
    panelora::bench::ZerarPicoMemoria();
    // Rounds alternate between the two sides, so a busy machine slows both alike.
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        nosso = std::min(nosso, Abrir(dialogos, pasta.Caminho(), tela, nossos));
        for (const bool ordenarEmCpp : {false, true})
            referencia = std::min(
                referencia,
                panelora::bench::MelhorTempo(
                    [&] { delas = ListasCruas(pasta.Livro(), tela.consultas, ordenarEmCpp); }, 1));
    }
    if (nossos != delas || nossos == 0) Falhar("the two sides list different ingredients");
    std::printf("# %s: %lld ingredient names, ours %.1f ms, reference %.1f ms, peak %.0f MiB\n",
                tela.nome, static_cast<long long>(nossos), nosso * 1000, referencia * 1000,
                panelora::bench::PicoMemoriaMb());
    panelora::bench::ImprimirRazao(tela.nome, nosso, referencia, kMeta);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const panelora::bench::PastaPrograma pasta;
    panelora::bench::GravarLivroGrande(pasta.Livro(), kReceitas, kIngredientesPorReceita);
    Comparar(pasta, {"editor_open",
                     &frmPrincipal::imgDetRcta_Click,
                     "cmbIngrediente",
                     0,
                     {kCategorias, kUnidades, kIngredientes}});
    Comparar(pasta, {"search_open",
                     &frmPrincipal::imgPesRcta_Click,
                     "cmbPesIngrediente",
                     1,
                     {kCategorias, kOrigens, kIngredientes}});
    return 0;
}
