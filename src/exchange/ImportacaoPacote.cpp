#include "exchange/ImportacaoPacote.h"

#include "backup/Compactacao.h"
#include "livro/LivroPacotes.h"
#include "livro/Progresso.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <future>

namespace panelora {
namespace {

// Beyond any package of real recipes; a bigger text is taken for a damaged one.
constexpr qint64 kMaximoTexto = 512LL * 1024 * 1024;

QString Programa() {
    return QStringLiteral("Panelora 2005");
}

// The marked blocks, read on several threads; what is asked about them comes after, in
// package order.
std::vector<std::optional<Receita>> LerMarcadas(const std::vector<QByteArrayView>& blocos,
                                                const std::vector<bool>& marcadas) {
    const size_t total = std::min(blocos.size(), marcadas.size());
    std::vector<std::optional<Receita>> lidas(total);
    const size_t partes =
        std::min<size_t>(std::clamp(QThread::idealThreadCount(), 1, 8), total / 64 + 1);
    std::vector<std::future<void>> tarefas;
    for (size_t parte = 0; parte < partes; ++parte)
        tarefas.push_back(std::async(std::launch::async, [&, parte] {
            for (size_t i = parte; i < total; i += partes)
                if (marcadas[i]) lidas[i] = LerReceitaPacote(blocos[i]);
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

QString TextoReceitaDuplicada(const QString& nome) {
    return QStringLiteral("Você já Possui uma Receita com o Título: \r\n\r\n") + nome +
           QStringLiteral("\r\n\r\nCadastrada em seu ") + Programa() +
           QStringLiteral(".\r\n\r\nDeseja Cadastrar esta Nova Receita com o Mesmo Nome?");
}

PacoteAberto::PacoteAberto(const QString& caminhoPacote, const QString& caminhoTexto)
    : arquivoTexto_(caminhoTexto) {
    QFile pacote(caminhoPacote);
    // A scratch copy: nothing is lost if a crash cuts it short, so it is written plainly, not
    // flushed and renamed into place. It is made anew, never truncated: another copy of the
    // program may have the old one mapped.
    QFile::remove(caminhoTexto);
    if (!pacote.open(QIODevice::ReadOnly) || pacote.size() == 0 ||
        !arquivoTexto_.open(QIODevice::ReadWrite | QIODevice::Truncate) ||
        DescompactarConteudo(pacote, arquivoTexto_) != 0 || !arquivoTexto_.flush() ||
        arquivoTexto_.size() > kMaximoTexto)
        return;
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

int PacoteAberto::Importar(LivroReceitas& livro, const std::vector<bool>& marcadas,
                           const std::function<bool(const QString& nome)>& aceitarDuplicada,
                           const QDate& hoje, Progresso* progresso) const {
    if (erro_ != ErroPacote::Nenhum) return 0;
    QSet<QString> nomes = NomesGuardados(livro);
    std::vector<ReceitaNova> novas;
    const std::vector<QByteArrayView>& blocos = texto_->Blocos();
    std::vector<std::optional<Receita>> lidas = LerMarcadas(blocos, marcadas);
    for (size_t i = 0; i < lidas.size(); ++i) {
        std::optional<Receita>& lida = lidas[i];
        if (!lida) continue;
        const QString chave = NomeComparavel(lida->nome);
        if (nomes.contains(chave) && !aceitarDuplicada(lida->nome)) continue;
        nomes.insert(chave);
        novas.push_back({std::move(*lida), [bloco = blocos[i]] { return LerFiguraPacote(bloco); }});
    }
    if (progresso) progresso->Iniciar({}, static_cast<int>(novas.size()));
    const std::vector<qint64> ids = InserirReceitas(livro, novas, hoje, progresso);
    if (progresso) progresso->Concluir();
    return static_cast<int>(ids.size());
}

}  // namespace panelora
