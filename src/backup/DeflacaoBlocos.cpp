#include "backup/Compactacao.h"
#include "backup/FluxoZlib.h"

#include <QByteArray>
#include <QThread>
#include <QThreadPool>

#include <zlib.h>

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <utility>

namespace panelora {
namespace {

// Fixed, never derived from the thread count, so the bytes do not depend on the machine.
constexpr qsizetype kTamanhoBloco = kTamanhoBlocoDeflacao;
constexpr qsizetype kTamanhoDicionario = 32 * 1024;

struct BlocoDeflado {
    QByteArray bytes;
    uLong adler = 0;
    qint32 resultado = Z_OK;
};

// One block as raw deflate, primed with the bytes before it so its matches reach back as a
// single stream's would. A block that is not the last ends on a byte boundary (sync flush)
// so the next one can follow it directly.
BlocoDeflado DeflarBloco(const QByteArray& dados, const QByteArray& dicionario, int nivel,
                         bool ultimo) {
    BlocoDeflado bloco;
    bloco.adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(dados.data()),
                          static_cast<uInt>(dados.size()));
    z_stream fluxo{};
    bloco.resultado = deflateInit2(&fluxo, nivel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (bloco.resultado != Z_OK) return bloco;
    if (!dicionario.isEmpty())
        deflateSetDictionary(&fluxo, reinterpret_cast<const Bytef*>(dicionario.data()),
                             static_cast<uInt>(dicionario.size()));
    // Room for the worst case and the flush marker, so one call takes it all.
    bloco.bytes.resize(static_cast<qsizetype>(deflateBound(&fluxo, dados.size())) + 16);
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    fluxo.avail_in = static_cast<uInt>(dados.size());
    fluxo.next_out = reinterpret_cast<Bytef*>(bloco.bytes.data());
    fluxo.avail_out = static_cast<uInt>(bloco.bytes.size());
    const int feito = deflate(&fluxo, ultimo ? Z_FINISH : Z_SYNC_FLUSH);
    const bool completo = ultimo ? feito == Z_STREAM_END : feito == Z_OK && fluxo.avail_in == 0;
    if (!completo) bloco.resultado = Z_STREAM_ERROR;
    bloco.bytes.truncate(static_cast<qsizetype>(fluxo.total_out));
    deflateEnd(&fluxo);
    return bloco;
}

// The two header bytes deflateInit writes for this level.
QByteArray CabecalhoZlib(int nivel) {
    const int efetivo = nivel == Z_DEFAULT_COMPRESSION ? 6 : nivel;
    const int marca = efetivo < 2 ? 0 : efetivo < 6 ? 1 : efetivo == 6 ? 2 : 3;
    int cabecalho = ((Z_DEFLATED + ((MAX_WBITS - 8) << 4)) << 8) | (marca << 6);
    cabecalho += 31 - cabecalho % 31;
    const char bytes[] = {static_cast<char>(cabecalho >> 8), static_cast<char>(cabecalho & 0xff)};
    return QByteArray(bytes, sizeof bytes);
}

QByteArray AdlerGrandeExtremidade(uLong adler) {
    const char bytes[] = {static_cast<char>(adler >> 24), static_cast<char>(adler >> 16),
                          static_cast<char>(adler >> 8), static_cast<char>(adler)};
    return QByteArray(bytes, sizeof bytes);
}

// Fills a whole block unless the source ends, so block edges never depend on how the
// device splits its reads.
bool LerBloco(QIODevice& entrada, QByteArray& bloco) {
    bloco.resize(kTamanhoBloco);
    qsizetype cheio = 0;
    while (cheio < kTamanhoBloco) {
        const qint64 n = entrada.read(bloco.data() + cheio, kTamanhoBloco - cheio);
        if (n < 0) return false;
        if (n == 0) break;
        cheio += n;
    }
    bloco.truncate(cheio);
    return true;
}

// Blocks under way in order; the oldest is written first, so the stream comes out whole
// while at most one block per thread and one more are held.
class FilaBlocos {
  public:
    FilaBlocos(QIODevice& saida, int linhas, Progresso* progresso)
        : saida_(saida), progresso_(progresso) {
        fila_.setMaxThreadCount(linhas);
        // One block more than threads: each has the next to take while the oldest is written.
        limite_ = static_cast<size_t>(linhas) + 1;
    }

    bool Enviar(QByteArray dados, QByteArray dicionario, int nivel, bool ultimo) {
        const qsizetype tamanho = dados.size();
        auto tarefa = std::make_shared<std::packaged_task<BlocoDeflado()>>(
            [dados = std::move(dados), dicionario = std::move(dicionario), nivel, ultimo] {
                return DeflarBloco(dados, dicionario, nivel, ultimo);
            });
        emCurso_.push_back({tamanho, tarefa->get_future()});
        fila_.start([tarefa] { (*tarefa)(); });
        return emCurso_.size() < limite_ || GravarMaisAntigo() == Z_OK;
    }

    qint32 GravarTodos() {
        qint32 resultado = Z_OK;
        while (!emCurso_.empty() && resultado == Z_OK) resultado = GravarMaisAntigo();
        return resultado;
    }

    qint32 GravarMaisAntigo() {
        auto [tamanho, futuro] = std::move(emCurso_.front());
        emCurso_.pop_front();
        const BlocoDeflado bloco = AguardarMantendo(futuro, progresso_);
        if (bloco.resultado != Z_OK) return erro_ = bloco.resultado;
        adler_ = adler32_combine(adler_, bloco.adler, tamanho);
        if (saida_.write(bloco.bytes) != bloco.bytes.size()) return erro_ = kErroAcessoArquivo;
        if (progresso_) progresso_->Avancar();
        return Z_OK;
    }

    qint32 Erro() const { return erro_; }
    uLong Adler() const { return adler_; }

  private:
    struct EmCurso {
        qsizetype tamanho;
        std::future<BlocoDeflado> bloco;
    };
    QIODevice& saida_;
    Progresso* progresso_;
    std::deque<EmCurso> emCurso_;
    size_t limite_ = 2;
    uLong adler_ = adler32(0, nullptr, 0);
    qint32 erro_ = Z_OK;
    // Last, so it is the first to go: it waits for the tasks the futures above await.
    QThreadPool fila_;
};

}  // namespace

// What a deflate under way holds: the queue, the block being filled and the 32 KB before it.
struct DeflacaoBlocos::Estado {
    Estado(QIODevice& saida, int linhas, Progresso* progresso) : fila(saida, linhas, progresso) {}
    FilaBlocos fila;
    QByteArray atual;
    QByteArray dicionario;
};

DeflacaoBlocos::DeflacaoBlocos(QIODevice& saida, int nivel, Progresso* progresso, int linhas)
    : saida_(saida), nivel_(nivel) {
    if (nivel < Z_DEFAULT_COMPRESSION || nivel > Z_BEST_COMPRESSION) {
        erro_ = Z_STREAM_ERROR;
        return;
    }
    if (linhas <= 0) linhas = std::max(1, QThread::idealThreadCount());
    const QByteArray cabecalho = CabecalhoZlib(nivel);
    if (saida.write(cabecalho) != cabecalho.size()) erro_ = kErroAcessoArquivo;
    estado_ = std::make_unique<Estado>(saida, linhas, progresso);
}

DeflacaoBlocos::~DeflacaoBlocos() = default;

bool DeflacaoBlocos::Enviar(bool ultimo) {
    QByteArray cauda = estado_->atual.right(kTamanhoDicionario);
    if (!estado_->fila.Enviar(std::exchange(estado_->atual, {}),
                              std::exchange(estado_->dicionario, std::move(cauda)), nivel_, ultimo))
        erro_ = estado_->fila.Erro();
    return erro_ == Z_OK;
}

bool DeflacaoBlocos::Escrever(QByteArrayView dados) {
    while (erro_ == Z_OK && !dados.isEmpty()) {
        // A full block goes only once more follows: the last one is sent by Concluir.
        if (estado_->atual.size() == kTamanhoBloco && !Enviar(false)) break;
        if (estado_->atual.isEmpty()) estado_->atual.reserve(kTamanhoBloco);
        const qsizetype parte = std::min(dados.size(), kTamanhoBloco - estado_->atual.size());
        estado_->atual.append(dados.first(parte));
        dados = dados.sliced(parte);
        lidos_ += parte;
    }
    return erro_ == Z_OK;
}

qint32 DeflacaoBlocos::Concluir() {
    if (erro_ != Z_OK || !Enviar(true)) return erro_;
    if ((erro_ = estado_->fila.GravarTodos()) != Z_OK) return erro_;
    const QByteArray adler = AdlerGrandeExtremidade(estado_->fila.Adler());
    if (saida_.write(adler) != adler.size()) erro_ = kErroAcessoArquivo;
    return erro_;
}

qint32 DeflarFluxo(QIODevice& entrada, QIODevice& saida, int nivel, qint64& lidos,
                   Progresso* progresso, int linhas) {
    lidos = 0;
    DeflacaoBlocos deflacao(saida, nivel, progresso, linhas);
    QByteArray bloco;
    do {
        if (!LerBloco(entrada, bloco)) return kErroAcessoArquivo;
    } while (!bloco.isEmpty() && deflacao.Escrever(bloco));
    const qint32 resultado = deflacao.Concluir();
    lidos = deflacao.Lidos();
    return resultado;
}

}  // namespace panelora
