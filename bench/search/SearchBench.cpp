// A search over a big book, from the click on "Pesquisar" to the list shown: ours through the
// window's own path on the offscreen platform (the search screen, the book's query, the list
// and its opening), beside the same search as stock SQL through the bare SQLite C API, with
// its stock like() and NOCASE, its rows sorted by name and put into a plain item model that a
// shown tree view then paints.
#include "LivroGrande.h"

#include "livro/ReceitasLista.h"
#include "mainwindow/frmPrincipal.h"
#include "support/DialogosMudos.h"
#include "support/Medicao.h"
#include "support/PastaPrograma.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

namespace {

using panelora::frmPrincipal;
using panelora::bench::Falhar;

constexpr int kReceitas = 100'000;
constexpr int kIngredientesPorReceita = 10;
constexpr double kMeta = 1.5;
constexpr int kRodadas = 9;

// One search: how the cook fills the screen, and the same condition as stock SQL.
struct Pesquisa {
    const char* nome;
    std::function<void(frmPrincipal&)> preencher;
    const char* condicao;
    QString valor;
};

QString Texto(sqlite3_stmt* comando, int coluna) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna)),
                             sqlite3_column_bytes(comando, coluna));
}

// The reference: the query on a fresh connection, each row's five shown columns as items of
// a new model, and the view painting it.
int PesquisarCru(const QString& livro, const Pesquisa& pesquisa, QTreeView& vista) {
    sqlite3* banco = nullptr;
    if (sqlite3_open_v2(livro.toUtf8().constData(), &banco, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        Falhar("no book");
    const QByteArray sql =
        (QString::fromUtf16(panelora::kConsultaListaReceitas) + QStringLiteral(" Where ") +
         QString::fromLatin1(pesquisa.condicao) + QStringLiteral(" Order By Nome"))
            .toUtf8();
    sqlite3_stmt* comando = nullptr;
    if (sqlite3_prepare_v2(banco, sql.constData(), -1, &comando, nullptr) != SQLITE_OK)
        Falhar(sqlite3_errmsg(banco));
    const QByteArray valor = pesquisa.valor.toUtf8();
    sqlite3_bind_text(comando, 1, valor.constData(), static_cast<int>(valor.size()),
                      SQLITE_TRANSIENT);
    auto* modelo = new QStandardItemModel(0, 5, &vista);
    modelo->setHorizontalHeaderLabels({QStringLiteral("Nome da Receita"), QStringLiteral("Tipo"),
                                       QStringLiteral("Origem / Pacote"), QStringLiteral("Preparo"),
                                       QStringLiteral("Calorias")});
    while (sqlite3_step(comando) == SQLITE_ROW)
        modelo->appendRow(
            {new QStandardItem(Texto(comando, 1)), new QStandardItem(Texto(comando, 2)),
             new QStandardItem(Texto(comando, 3)), new QStandardItem(Texto(comando, 4)),
             new QStandardItem(QString::number(sqlite3_column_int64(comando, 6)))});
    sqlite3_finalize(comando);
    sqlite3_close(banco);
    QAbstractItemModel* anterior = vista.model();
    vista.setModel(modelo);
    delete anterior;
    QApplication::processEvents();
    return modelo->rowCount();
}

// Ours: the screen filled beforehand, the click timed until the list is painted.
double PesquisarNaJanela(frmPrincipal& janela, const Pesquisa& pesquisa, int& linhas) {
    janela.imgPesRcta_Click();
    janela.findChild<QPushButton*>(QStringLiteral("cmdLimparPesquisa"))->click();
    pesquisa.preencher(janela);
    auto* pesquisar = janela.findChild<QPushButton*>(QStringLiteral("cmdPesquisa"));
    const double tempo = panelora::bench::MelhorTempo(
        [&] {
            pesquisar->click();
            QApplication::processEvents();
        },
        1);
    const auto* lista = janela.findChild<QTreeView*>(QStringLiteral("lstVwReceitas"));
    if (!lista || !lista->isVisible()) Falhar("the list did not show the search");
    linhas = lista->model()->rowCount();
    return tempo;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const panelora::bench::PastaPrograma pasta;
    panelora::bench::GravarLivroGrande(pasta.Livro(), kReceitas, kIngredientesPorReceita);
    panelora::bench::DialogosMudos dialogos;
    frmPrincipal janela(panelora::DependenciasPrincipal{
        pasta.Caminho(), dialogos, 1, QLocale(QLocale::Portuguese, QLocale::Brazil), QString()});
    janela.show();
    // The online page that opens half a second after the window shows would take the window
    // from the searches.
    janela.findChild<QTimer*>(QStringLiteral("TimerWeb"))->stop();
    QTreeView vista;
    vista.resize(janela.size());
    vista.show();
    QApplication::processEvents();

    const std::vector<Pesquisa> pesquisas = {
        {"search_name",
         [](frmPrincipal& j) {
             j.findChild<QLineEdit*>(QStringLiteral("txtPesNome"))
                 ->setText(QStringLiteral("bolo de limão"));
         },
         "Nome Like ?", QStringLiteral("%bolo de limão%")},
        {"search_ingredient",
         [](frmPrincipal& j) {
             auto* lista = j.findChild<QComboBox*>(QStringLiteral("cmbPesIngrediente"));
             lista->setCurrentIndex(lista->findText(QStringLiteral("Açúcar")));
         },
         "id_receitas In (Select id_receitas from Ingredientes Where Ingrediente = ?)",
         QStringLiteral("Açúcar")},
    };
    std::vector<double> nossos(pesquisas.size(), std::numeric_limits<double>::max());
    std::vector<double> referencias = nossos;
    std::vector<int> linhasNossas(pesquisas.size()), linhasDelas(pesquisas.size());
    // Rounds alternate the sides and the searches: a busy machine slows both alike, and no
    // search repeats the one just shown.
    for (int rodada = 0; rodada < kRodadas; ++rodada)
        for (size_t i = 0; i < pesquisas.size(); ++i) {
            nossos[i] =
                std::min(nossos[i], PesquisarNaJanela(janela, pesquisas[i], linhasNossas[i]));
            referencias[i] = std::min(
                referencias[i],
                panelora::bench::MelhorTempo(
                    [&] { linhasDelas[i] = PesquisarCru(pasta.Livro(), pesquisas[i], vista); }, 1));
        }
    for (size_t i = 0; i < pesquisas.size(); ++i) {
        if (linhasNossas[i] != linhasDelas[i] || linhasNossas[i] == 0)
            Falhar("the two sides found different rows");
        std::printf("# %s: %d found, ours %.1f ms, reference %.1f ms\n", pesquisas[i].nome,
                    linhasNossas[i], nossos[i] * 1000, referencias[i] * 1000);
        panelora::bench::ImprimirRazao(pesquisas[i].nome, nossos[i], referencias[i], kMeta);
    }
    return 0;
}
