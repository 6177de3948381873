#include "exchange/ImportacaoPacote.h"

#include "backup/Compactacao.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/LivroPacotes.h"
#include "livro/Progresso.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <future>
#include <utility>

namespace panelora {
namespace {

// Recipe text packs to a tenth of its size at best and pictures hardly pack at all, so a
// text this many times its package's size is a damaged or crafted file, whatever the size:
// a small file cannot claim much, and a big book's package still passes.
constexpr qint64 kExpansaoMaximaTexto = 64;
constexpr qint64 kTextoSempreAceito = 64LL * 1024 * 1024;

bool TextoPlausivel(qint64 tamanhoTexto, qint64 tamanhoPacote) {
    return tamanhoTexto <= std::max(kTextoSempreAceito, tamanhoPacote * kExpansaoMaximaTexto);
}

QString Programa() {
    return QStringLiteral("Panelora 2005");
}

// Blocks read at a time: enough to keep the threads busy, few enough that a package of any
// size holds only these.
constexpr size_t kTamanhoLote = 4096;

// The marked blocks from `inicio` on, a batch of them, read on several threads; what is
// asked about them comes after, in package order.
std::vector<std::optional<Receita>> LerMarcadas(const std::vector<QByteArrayView>& blocos,
                                                const std::vector<bool>& marcadas, size_t inicio) {
    const size_t total = std::min(kTamanhoLote, std::min(blocos.size(), marcadas.size()) - inicio);
    std::vector<std::optional<Receita>> lidas(total);
    const size_t partes =
        std::min<size_t>(std::clamp(QThread::idealThreadCount(), 1, 8), total / 64 + 1);
    std::vector<std::future<void>> tarefas;
    for (size_t parte = 0; parte < partes; ++parte)
        tarefas.push_back(std::async(std::launch::async, [&, parte] {
            for (size_t i = parte; i < total; i += partes)
                if (marcadas[inicio + i]) lidas[i] = LerReceitaPacote(blocos[inicio + i]);
        }));
    for (std::future<void>& tarefa : tarefas) tarefa.get();
    return lidas;
}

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

PacoteAberto::PacoteAberto(const QString& caminhoPacote, const QString& pastaTrabalho) {
    QFile pacote(caminhoPacote);
    if (!pacote.open(QIODevice::ReadOnly) || pacote.size() == 0) return;
    // A scratch copy of its own, which a crash or a full disk cannot leave behind.
    if (!AbrirArquivoRascunho(arquivoTexto_, pastaTrabalho)) {
        erro_ = ErroPacote::Gravacao;
        return;
    }
    const qint32 codigo = DescompactarConteudo(pacote, arquivoTexto_);
    if (!arquivoTexto_.flush() || arquivoTexto_.error() != QFileDevice::NoError) {
        erro_ = ErroPacote::Gravacao;
        return;
    }
    if (codigo != 0 || !TextoPlausivel(arquivoTexto_.size(), pacote.size())) return;
    const qint64 tamanho = arquivoTexto_.size();
    const uchar* bytes = tamanho > 0 ? arquivoTexto_.map(0, tamanho) : nullptr;
    if (tamanho > 0 && !bytes) return;
    texto_ = std::make_unique<TextoPacote>(
        QByteArrayView(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(tamanho)));
    erro_ = texto_->Erro();
}

QStringList PacoteAberto::Nomes() const {
    QStringList nomes;
    if (erro_ != ErroPacote::Nenhum) return nomes;
    for (QByteArrayView bloco : texto_->Blocos()) nomes << NomeBloco(bloco);
    return nomes;
}

ResultadoImportacao PacoteAberto::Importar(
    LivroReceitas& livro, const std::vector<bool>& marcadas,
    const std::function<bool(const QString& nome)>& aceitarDuplicada, const QDate& hoje,
    Progresso* progresso) const {
    ResultadoImportacao resultado;
    if (erro_ != ErroPacote::Nenhum) return resultado;
    const std::vector<QByteArrayView>& blocos = texto_->Blocos();
    const size_t total = std::min(blocos.size(), marcadas.size());
    QSet<QString> nomes;
    std::vector<std::optional<Receita>> lote;
    size_t inicioLote = 0;
    size_t proxima = 0;
    bool primeira = true;
    // First called under the write lock: two imports of one package at once must find each
    // other's recipes as one after the other would.
    const auto proximaNova = [&]() -> std::optional<ReceitaNova> {
        if (std::exchange(primeira, false)) {
            nomes = NomesGuardados(livro);
            if (progresso)
                progresso->Iniciar({}, static_cast<int>(std::count(
                                           marcadas.begin(), marcadas.begin() + total, true)));
        }
        for (; proxima < total; ++proxima) {
            if (proxima == inicioLote + lote.size()) {
                inicioLote = proxima;
                lote = LerMarcadas(blocos, marcadas, inicioLote);
            }
            std::optional<Receita>& lida = lote[proxima - inicioLote];
            if (!lida) {
                if (marcadas[proxima]) ++resultado.semNome;
                continue;
            }
            const QString chave = NomeComparavel(lida->nome);
            if (nomes.contains(chave) && !aceitarDuplicada(lida->nome)) continue;
            nomes.insert(chave);
            const QByteArrayView bloco = blocos[proxima++];
            return ReceitaNova{std::move(*lida), [bloco] { return LerFiguraPacote(bloco); }};
        }
        return std::nullopt;
    };
    resultado.importadas =
        static_cast<int>(InserirEscolhidas(livro, proximaNova, hoje, progresso).size());
    if (progresso) progresso->Concluir();
    return resultado;
}

}  // namespace panelora
