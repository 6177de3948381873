#include "exchange/ImportacaoPacote.h"

#include "backup/Compactacao.h"
#include "core/LivroPacotes.h"
#include "core/Progresso.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace panelora {
namespace {

// Beyond any package of real recipes; a bigger text is taken for a damaged one.
constexpr qint64 kMaximoTexto = 512LL * 1024 * 1024;

QString Programa() {
    return QStringLiteral("Panelora 2005");
}

// A scratch copy: the transaction's own copy into Fotos is the one flushed to disk.
bool GravarArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size();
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

PacoteAberto::PacoteAberto(const QString& caminhoPacote, const QString& caminhoTexto) {
    qint32 codigo = 0;
    if (!DescompactarArquivo(caminhoPacote, caminhoTexto, codigo, true) || codigo != 0) return;
    QFile arquivo(caminhoTexto);
    if (arquivo.size() > kMaximoTexto || !arquivo.open(QIODevice::ReadOnly)) return;
    texto_ = std::make_unique<TextoPacote>(arquivo.readAll());
    erro_ = texto_->Erro();
}

QStringList PacoteAberto::Nomes() const {
    QStringList nomes;
    if (erro_ != ErroPacote::Nenhum) return nomes;
    for (QStringView bloco : texto_->Blocos()) nomes << NomeBloco(bloco);
    return nomes;
}

int PacoteAberto::Importar(LivroReceitas& livro, const std::vector<bool>& marcadas,
                           const std::function<bool(const QString& nome)>& aceitarDuplicada,
                           const QDate& hoje, Progresso* progresso) const {
    if (erro_ != ErroPacote::Nenhum) return 0;
    // Pictures wait here until the transaction copies them in.
    const QTemporaryDir figuras(livro.PastaAplicacao() + QStringLiteral("importacao-XXXXXX"));
    QSet<QString> nomes = NomesGuardados(livro);
    std::vector<ReceitaNova> novas;
    const std::vector<QStringView>& blocos = texto_->Blocos();
    for (size_t i = 0; i < blocos.size() && i < marcadas.size(); ++i) {
        if (!marcadas[i]) continue;
        std::optional<ReceitaPacote> lida = LerReceitaPacote(blocos[i]);
        if (!lida) continue;
        const QString chave = NomeComparavel(lida->receita.nome);
        if (nomes.contains(chave) && !aceitarDuplicada(lida->receita.nome)) continue;
        nomes.insert(chave);
        ReceitaNova nova{std::move(lida->receita), {}};
        const QString arquivo = figuras.filePath(QString::number(i));
        if (!lida->figura.isEmpty() && figuras.isValid() && GravarArquivo(arquivo, lida->figura))
            nova.arquivoFigura = arquivo;
        novas.push_back(std::move(nova));
    }
    if (progresso) progresso->Iniciar({}, static_cast<int>(novas.size()));
    const std::vector<qint64> ids = InserirReceitas(livro, novas, hoje, progresso);
    if (progresso) progresso->Concluir();
    return static_cast<int>(ids.size());
}

}  // namespace panelora
