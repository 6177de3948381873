// The window while it syncs a book of 10,000 recipes with a folder: the longest time its
// events wait, first as every recipe goes out to an empty folder, then for a sync that finds
// nothing changed. Run on the offscreen platform from the start path, as at every start.
#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"
#include "mainwindow/SincroniaJanela.h"
#include "mainwindow/frmPrincipal.h"
#include "search/LivroGrande.h"
#include "sincronia/SincroniaPasta.h"
#include "support/DialogosMudos.h"
#include "support/Medicao.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kReceitas = 10000;
// What the eye takes for a window that still answers.
constexpr double kMetaPausaMs = 200;

// The longest gap between two turns of the window's events through the sync `iniciar` starts.
double MaiorPausaMs(const std::function<void()>& iniciar, panelora::SincroniaJanela& sincronia) {
    bool concluida = false;
    QObject::connect(
        &sincronia, &panelora::SincroniaJanela::Concluida, &sincronia, [&] { concluida = true; },
        Qt::SingleShotConnection);
    QElapsedTimer relogio;
    qint64 maior = 0;
    QTimer volta;
    volta.setInterval(0);
    QObject::connect(&volta, &QTimer::timeout, &volta,
                     [&] { maior = std::max(maior, relogio.restart()); });
    relogio.start();
    volta.start();
    iniciar();
    while (!concluida) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(maior);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const QTemporaryDir programa, pasta;
    if (!programa.isValid() || !pasta.isValid()) panelora::bench::Falhar("no temporary folder");
    const QString livro = panelora::bench::GravarLivroGrande(programa, kReceitas, 6);
    {
        // The folder remembered, as after the cook chose it once.
        panelora::BancoDados banco(livro);
        panelora::LivroReceitas receitas(banco, programa.path() + u'/');
        if (!panelora::SincroniaPasta(receitas, pasta.path(), QDateTime::currentDateTime())
                 .Comparar())
            panelora::bench::Falhar("the folder cannot be synced");
    }
    panelora::bench::DialogosMudos dialogos;
    panelora::frmPrincipal janela(
        panelora::DependenciasPrincipal{programa.path() + u'/', dialogos, 1,
                                        QLocale(QLocale::Portuguese, QLocale::Brazil), QString()});
    janela.show();
    janela.imgLstRcta_Click();
    auto* sincronia = janela.findChild<panelora::SincroniaJanela*>();
    if (!sincronia) panelora::bench::Falhar("no sync in the window");

    const auto iniciar = [&] { janela.SincronizarPastaLembrada(); };
    const double primeira = MaiorPausaMs(iniciar, *sincronia);
    if (sincronia->UltimoResultado().paraPasta != kReceitas)
        panelora::bench::Falhar("the first sync did not write every recipe");
    const double igual = MaiorPausaMs(iniciar, *sincronia);
    if (sincronia->UltimoResultado().iguais != kReceitas)
        panelora::bench::Falhar("the second sync found changes");

    panelora::bench::ImprimirPausaMs("sync_window_first", primeira, kMetaPausaMs);
    panelora::bench::ImprimirPausaMs("sync_window_idle", igual, kMetaPausaMs);
    return 0;
}
