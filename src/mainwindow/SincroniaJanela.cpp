#include "mainwindow/SincroniaJanela.h"

#include "core/MostrarErro.h"
#include "core/PainelMensagem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace panelora {
namespace {

// Also the time the folder must stay still before a sync starts.
constexpr int kEsperaMudancas = 2000;
// Between two paints of the window while a sync runs.
constexpr int kIntervaloPintura = 40;
// A sync nobody asked for shows its bar only when it takes longer than this, or has work.
constexpr qint64 kEsperaSilenciosa = 300;
constexpr int kTempoResultado = 6000;
// Paths added to the watch in one turn of the events, some tens of milliseconds of work.
constexpr qsizetype kLoteVigia = 1000;

bool AlterouLivro(const ResultadoSincronia& resultado) {
    return resultado.paraLivro + resultado.conflitos + resultado.excluidasLivro > 0;
}

bool AlterouAlgo(const ResultadoSincronia& resultado) {
    return AlterouLivro(resultado) || resultado.paraPasta + resultado.excluidasPasta > 0;
}

}  // namespace

SincroniaJanela::SincroniaJanela(ContextoTela& contexto, PainelMensagem& painel,
                                 std::function<bool()> podeComecar, QObject* pai)
    : QObject(pai),
      contexto_(contexto),
      painel_(painel),
      podeComecar_(std::move(podeComecar)),
      vigia_(new QFileSystemWatcher(this)),
      TimerSincronia_(new QTimer(this)),
      TimerVigia_(new QTimer(this)) {
    setObjectName(QStringLiteral("sincronia"));
    TimerSincronia_->setObjectName(QStringLiteral("TimerSincronia"));
    TimerSincronia_->setSingleShot(true);
    TimerSincronia_->setInterval(kEsperaMudancas);
    // Every event starts the wait anew: a burst ends in one sync.
    connect(vigia_, &QFileSystemWatcher::directoryChanged, TimerSincronia_,
            qOverload<>(&QTimer::start));
    connect(vigia_, &QFileSystemWatcher::fileChanged, TimerSincronia_, qOverload<>(&QTimer::start));
    connect(TimerSincronia_, &QTimer::timeout, this, &SincroniaJanela::AoMudarPasta);
    TimerVigia_->setSingleShot(true);
    TimerVigia_->setInterval(0);
    connect(TimerVigia_, &QTimer::timeout, this, &SincroniaJanela::VigiarLote);
}

QString SincroniaJanela::PastaLembrada() {
    QString pasta;
    ExecutarProtegido(contexto_.dialogos, [&] { pasta = PastaSincroniaLembrada(contexto_.livro); });
    return pasta;
}

void SincroniaJanela::Sincronizar() {
    if (contexto_.processamento.blnProcessando()) return;
    QString pasta = PastaLembrada();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        pasta = contexto_.dialogos.EscolherPasta(QStringLiteral("Pasta de Sincronização"), pasta);
    if (!pasta.isEmpty()) Executar(pasta, true);
}

void SincroniaJanela::EscolherPasta() {
    if (contexto_.processamento.blnProcessando()) return;
    const QString pasta =
        contexto_.dialogos.EscolherPasta(QStringLiteral("Pasta de Sincronização"), PastaLembrada());
    if (!pasta.isEmpty()) Executar(pasta, true);
}

void SincroniaJanela::SincronizarAoIniciar() {
    if (!PastaLembrada().isEmpty()) TimerSincronia_->start();
}

void SincroniaJanela::AoMudarPasta() {
    if (emCurso_) {
        pendente_ = true;
        return;
    }
    // Tried again later: another job, a box waiting for an answer, or the editor's changes.
    if (contexto_.processamento.blnProcessando() || QApplication::activeModalWidget() ||
        !podeComecar_())
        return TimerSincronia_->start();
    if (const QString pasta = PastaLembrada(); !pasta.isEmpty()) Executar(pasta, false);
}

void SincroniaJanela::Executar(const QString& pasta, bool pedida) {
    if (emCurso_) return;
    emCurso_ = true;
    SaidaSincronia saida;
    {
        const MarcaOcupado ocupado(contexto_.processamento);
        TrabalhoSincronia trabalho(contexto_.livro.Banco().strConexao(), contexto_.PastaAplicacao(),
                                   pasta, QDateTime(contexto_.hoje(), QTime::currentTime()));
        saida = Aguardar(trabalho, pedida);
    }
    emCurso_ = false;
    ultimo_ = saida.resultado;
    Vigiar(saida.vigiados);
    if (AlterouLivro(ultimo_)) Q_EMIT LivroAlterado();
    Informar(saida, pedida);
    Q_EMIT Concluida();
    // The changes that came during the sync, its own writes among them: the next sync finds
    // its own writes already the same on both sides and writes nothing, so this ends.
    if (pendente_) {
        pendente_ = false;
        TimerSincronia_->start();
    }
}

SaidaSincronia SincroniaJanela::Aguardar(TrabalhoSincronia& trabalho, bool pedida) {
    Progresso& progresso = contexto_.progresso;
    QElapsedTimer relogio;
    relogio.start();
    bool comparando = false;
    int mostrados = -1;
    while (!trabalho.Concluido(kIntervaloPintura)) {
        const int passos = trabalho.Passos();
        if (passos < 0 && !comparando && (pedida || relogio.elapsed() > kEsperaSilenciosa)) {
            progresso.Iniciar(QStringLiteral("Comparando o Livro com a Pasta..."), 0);
            comparando = true;
        }
        // The last step only settles the sync: one alone is nothing to show.
        if (passos >= 0 && mostrados < 0 && (pedida || comparando || passos > 1)) {
            progresso.Iniciar(QStringLiteral("Sincronizando as Receitas..."), passos);
            mostrados = 0;
        }
        if (mostrados >= 0)
            for (const int feitos = trabalho.Feitos(); mostrados < feitos; ++mostrados)
                progresso.Avancar();
        progresso.Manter();
    }
    if (comparando || mostrados >= 0) progresso.Concluir();
    return trabalho.Saida();
}

void SincroniaJanela::Informar(const SaidaSincronia& saida, bool pedida) {
    const ResultadoSincronia& resultado = saida.resultado;
    const QString linha = TextoResultadoSincronia(resultado) + u'.';
    const QStringList problemas = resultado.erros + resultado.avisos;
    QString texto = saida.comparada ? linha : QString();
    if (!problemas.isEmpty())
        texto += (texto.isEmpty() ? QString() : QStringLiteral("\n\n")) + problemas.join(u'\n');
    const IconeMensagem icone = !resultado.erros.isEmpty()    ? IconeMensagem::Critico
                                : !resultado.avisos.isEmpty() ? IconeMensagem::Exclamacao
                                                              : IconeMensagem::Informacao;
    if (pedida) {
        problemasMostrados_ = problemas;
        return contexto_.dialogos.Mensagem(texto, icone);
    }
    if (AlterouAlgo(resultado)) painel_.MostrarTexto(linha, kTempoResultado);
    if (!problemas.isEmpty() && problemas != problemasMostrados_)
        contexto_.dialogos.Mensagem(texto, icone);
    problemasMostrados_ = problemas;
}

void SincroniaJanela::Vigiar(const QStringList& caminhos) {
    const QStringList vigiados = vigia_->directories() + vigia_->files();
    const QSet<QString> novos(caminhos.cbegin(), caminhos.cend());
    const QSet<QString> antigos(vigiados.cbegin(), vigiados.cend());
    QStringList sair, entrar;
    for (const QString& caminho : vigiados)
        if (!novos.contains(caminho)) sair << caminho;
    for (const QString& caminho : caminhos)
        if (!antigos.contains(caminho)) entrar << caminho;
    if (!sair.isEmpty()) vigia_->removePaths(sair);
    // The folder itself comes first, and is watched before the sync's end returns.
    porVigiar_ = entrar;
    VigiarLote();
}

void SincroniaJanela::VigiarLote() {
    if (porVigiar_.isEmpty()) return;
    const qsizetype lote = std::min(kLoteVigia, porVigiar_.size());
    // Past the system's limit of watches the rest go unwatched: the sync at start sees them.
    vigia_->addPaths(porVigiar_.first(lote));
    porVigiar_.remove(0, lote);
    if (!porVigiar_.isEmpty()) TimerVigia_->start();
}

}  // namespace panelora
