#include "exchange/ImportacaoPacote.h"

#include "backup/Compactacao.h"
#include "backup/RodapeContainer.h"
#include "exchange/EscritaPacote.h"
#include "exchange/LeitorBlocos.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/LivroPacotes.h"
#include "livro/Progresso.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace panelora {
namespace {

// Recipe text packs to a tenth of its size at best and pictures hardly pack at all, so a
// text this many times its package's size is a damaged or crafted file, whatever the size:
// a small file cannot claim much, and a big book's package still passes. The claim is read
// from the trailer before anything is unpacked.
constexpr qint64 kExpansaoMaximaTexto = 64;
constexpr qint64 kTextoSempreAceito = 64LL * 1024 * 1024;

bool TextoPlausivel(QFile& pacote) {
    if (pacote.size() <= kTamanhoRodape || !pacote.seek(pacote.size() - kTamanhoRodape))
        return false;
    const QByteArray rodape = pacote.read(kTamanhoRodape);
    qint32 codigo = 0;
    const std::optional<qint32> tamanho = LerRodape(rodape, pacote.size() - kTamanhoRodape, codigo);
    return pacote.seek(0) && tamanho &&
           *tamanho <= std::max(kTextoSempreAceito, pacote.size() * kExpansaoMaximaTexto);
}

QString Programa() {
    return QStringLiteral("Panelora 2005");
}

// Blocks read at a time: enough to keep the threads busy, few enough that a package of any
// size holds only these; a batch of large pictures ends sooner.
constexpr size_t kTamanhoLote = 4096;
constexpr qsizetype kBytesLote = 16 * 1024 * 1024;
// Batches read ahead of the insertion.
constexpr size_t kLotesAdiantados = 2;

struct Lida {
    std::optional<Receita> receita;
    QByteArray figura;
};

// A batch of blocks read on several threads.
std::vector<Lida> LerLote(const std::vector<QByteArray>& blocos) {
    std::vector<Lida> lidas(blocos.size());
    const size_t partes =
        std::min<size_t>(std::clamp(QThread::idealThreadCount(), 1, 8), blocos.size() / 64 + 1);
    std::vector<std::future<void>> tarefas;
    for (size_t parte = 0; parte < partes; ++parte)
        tarefas.push_back(std::async(std::launch::async, [&, parte] {
            for (size_t i = parte; i < blocos.size(); i += partes) {
                lidas[i].receita = LerReceitaPacote(blocos[i]);
                if (lidas[i].receita) lidas[i].figura = LerFiguraPacote(blocos[i]);
            }
        }));
    for (std::future<void>& tarefa : tarefas) tarefa.get();
    return lidas;
}

// The marked blocks of the text, read and decoded on another thread a few batches ahead of
// the one who takes them; what is asked about them comes after, in package order.
class LeituraAdiantada {
  public:
    LeituraAdiantada(QFile& texto, const std::vector<bool>& marcadas)
        : texto_(texto), marcadas_(marcadas), linha_([this] { Produzir(); }) {}
    ~LeituraAdiantada() {
        {
            const std::lock_guard<std::mutex> vez(mutex_);
            parar_ = true;
        }
        mudou_.notify_all();
        linha_.join();
    }
    LeituraAdiantada(const LeituraAdiantada&) = delete;
    LeituraAdiantada& operator=(const LeituraAdiantada&) = delete;

    // The next marked block, the window kept painted while it is read; none after the last.
    std::optional<Lida> Proxima(Progresso* progresso) {
        if (posicao_ == atual_.size()) {
            std::unique_lock<std::mutex> vez(mutex_);
            const auto pronto = [this] { return !lotes_.empty() || fim_; };
            while (!mudou_.wait_for(vez, std::chrono::milliseconds(40), pronto))
                if (progresso) {
                    vez.unlock();
                    progresso->Manter();
                    vez.lock();
                }
            if (lotes_.empty()) return std::nullopt;
            atual_ = std::move(lotes_.front());
            lotes_.pop_front();
            posicao_ = 0;
            mudou_.notify_all();
        }
        return std::move(atual_[posicao_++]);
    }

  private:
    // False when told to stop.
    bool Entregar(const std::vector<QByteArray>& blocos) {
        std::vector<Lida> lidas = LerLote(blocos);
        std::unique_lock<std::mutex> vez(mutex_);
        mudou_.wait(vez, [this] { return lotes_.size() < kLotesAdiantados || parar_; });
        if (parar_) return false;
        lotes_.push_back(std::move(lidas));
        mudou_.notify_all();
        return true;
    }

    void Produzir() {
        texto_.seek(0);
        LeitorBlocos leitor(texto_);
        std::vector<QByteArray> lote;
        qsizetype bytes = 0;
        bool seguir = true;
        for (size_t i = 0; seguir && i < marcadas_.size(); ++i) {
            std::optional<QByteArray> bloco = leitor.Proximo();
            if (!bloco) break;
            if (!marcadas_[i]) continue;
            bytes += bloco->size();
            lote.push_back(std::move(*bloco));
            if (lote.size() < kTamanhoLote && bytes < kBytesLote) continue;
            seguir = Entregar(lote);
            lote.clear();
            bytes = 0;
        }
        if (seguir && !lote.empty()) Entregar(lote);
        const std::lock_guard<std::mutex> vez(mutex_);
        fim_ = true;
        mudou_.notify_all();
    }

    QFile& texto_;
    const std::vector<bool>& marcadas_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::deque<std::vector<Lida>> lotes_;
    bool fim_ = false;
    bool parar_ = false;
    std::vector<Lida> atual_;
    size_t posicao_ = 0;
    // Last, so it starts once the rest is made.
    std::thread linha_;
};

}  // namespace

QString TextoPacoteCorrompido() {
    return QStringLiteral("Pacote do ") + Programa() +
           QStringLiteral(" Corrompido!\r\nImpossível Continuar!");
}

QString TextoPacoteInvalido() {
    return QStringLiteral("Pacote do ") + Programa() + QStringLiteral(" Inválido!");
}

QString TextoImportacaoRealizada() {
    return QStringLiteral("Importação de Pacote do ") + Programa() +
           QStringLiteral(" Realizada com Sucesso!");
}

QString TextoImportacaoCancelada() {
    return QStringLiteral("Importação Cancelada!\r\nNenhuma Receita foi Importada.");
}

QString TextoFalhaGravacaoPacote() {
    return QStringLiteral(
        "Não foi Possível Gravar o Pacote no Disco!\r\nVerifique o Espaço Livre.");
}

QString TextoReceitasSemNome(int semNome) {
    return QStringLiteral("%1 receita(s) sem nome não foram importadas.").arg(semNome);
}

QString TextoErroPacote(ErroPacote erro) {
    switch (erro) {
        case ErroPacote::Invalido:
            return TextoPacoteInvalido();
        case ErroPacote::Gravacao:
            return TextoFalhaGravacaoPacote();
        case ErroPacote::Corrompido:
        case ErroPacote::Nenhum:
            break;
    }
    return TextoPacoteCorrompido();
}

QString TextoSucessoImportacao(const ResultadoImportacao& resultado) {
    if (resultado.semNome == 0) return TextoImportacaoRealizada();
    return TextoImportacaoRealizada() + QStringLiteral("\r\n\r\n") +
           TextoReceitasSemNome(resultado.semNome);
}

QString TextoReceitaDuplicada(const QString& nome) {
    return QStringLiteral("Você já Possui uma Receita com o Título: \r\n\r\n") + nome +
           QStringLiteral("\r\n\r\nCadastrada em seu ") + Programa() +
           QStringLiteral(".\r\n\r\nDeseja Cadastrar esta Nova Receita com o Mesmo Nome?");
}

PacoteAberto::PacoteAberto(const QString& caminhoPacote, const QString& pastaTrabalho,
                           Progresso* progresso) {
    QFile pacote(caminhoPacote);
    if (!pacote.open(QIODevice::ReadOnly) || pacote.size() == 0 || !TextoPlausivel(pacote)) return;
    // A scratch copy of its own, which a crash or a full disk cannot leave behind.
    if (!AbrirArquivoRascunho(arquivoTexto_, pastaTrabalho)) {
        erro_ = ErroPacote::Gravacao;
        return;
    }
    if (progresso) progresso->Iniciar({}, static_cast<int>(PassosDescompactacao(pacote)));
    const qint32 codigo = ExecutarContando(
        [&](Progresso& passos) { return DescompactarConteudo(pacote, arquivoTexto_, &passos); },
        progresso);
    if (!arquivoTexto_.flush() || arquivoTexto_.error() != QFileDevice::NoError) {
        erro_ = ErroPacote::Gravacao;
        return;
    }
    if (codigo != 0) return;
    erro_ = ExecutarMantendo(
        [this] {
            arquivoTexto_.seek(0);
            LeitorBlocos leitor(arquivoTexto_);
            const QString antes =
                leitor.TemBlocos() ? TextoValor(leitor.Inicio()) : TextoCampos(leitor.Inicio());
            if (antes != AssinaturaPacote() + QStringLiteral("\r\n")) return ErroPacote::Invalido;
            while (leitor.Proximo()) ++blocos_;
            return leitor.Falhou() ? ErroPacote::Corrompido : ErroPacote::Nenhum;
        },
        progresso);
}

QStringList PacoteAberto::Nomes(Progresso* progresso) const {
    if (erro_ != ErroPacote::Nenhum) return {};
    return ExecutarMantendo(
        [this] {
            QStringList nomes;
            arquivoTexto_.seek(0);
            LeitorBlocos leitor(arquivoTexto_);
            while (const std::optional<QByteArray> bloco = leitor.Proximo())
                nomes << NomeBloco(*bloco);
            return nomes;
        },
        progresso);
}

ResultadoImportacao PacoteAberto::Importar(
    LivroReceitas& livro, const std::vector<bool>& marcadas,
    const std::function<bool(const QString& nome)>& aceitarDuplicada, const QDate& hoje,
    Progresso* progresso) const {
    ResultadoImportacao resultado;
    if (erro_ != ErroPacote::Nenhum) return resultado;
    LeituraAdiantada leitura(arquivoTexto_, marcadas);
    std::optional<NomesVistos> nomes;
    bool primeira = true;
    // First called under the write lock: two imports of one package at once must find each
    // other's recipes as one after the other would.
    const auto proximaNova = [&]() -> std::optional<ReceitaNova> {
        if (std::exchange(primeira, false)) {
            nomes.emplace(livro);
            const size_t total = std::min(static_cast<size_t>(blocos_), marcadas.size());
            if (progresso)
                progresso->Iniciar({}, static_cast<int>(std::count(
                                           marcadas.begin(), marcadas.begin() + total, true)));
        }
        while (std::optional<Lida> lida = leitura.Proxima(progresso)) {
            if (!lida->receita) {
                ++resultado.semNome;
                continue;
            }
            if (!nomes->Marcar(lida->receita->nome) && !aceitarDuplicada(lida->receita->nome))
                continue;
            ReceitaNova nova{std::move(*lida->receita), {}};
            // Decoded already: only a recipe with a picture takes a turn of the picture threads.
            if (!lida->figura.isEmpty())
                nova.figura = [figura = std::move(lida->figura)] { return figura; };
            return nova;
        }
        return std::nullopt;
    };
    resultado.importadas =
        static_cast<int>(InserirEscolhidas(livro, proximaNova, hoje, progresso).size());
    if (progresso) progresso->Concluir();
    return resultado;
}

}  // namespace panelora
