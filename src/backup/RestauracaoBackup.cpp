/*
 * Turns a backup file into the live book and pictures in two steps, and reverses the last such
 * change. Preparar unpacks the backup into a locked temporary file, reads its entries and stages
 * the first one, the book, in a PreparoTroca to be checked. Aplicar then copies the remaining
 * entries out of that same temporary file and confirms the change, so it depends on the members a
 * successful Preparar filled. DesfazerRestauracao stages the kept files in a PreparoTroca of its
 * own and ends through the same folder lock, book lock and confirmation.
 */
#include "backup/RestauracaoBackup.h"

#include "backup/Compactacao.h"
#include "backup/PastaTrabalho.h"
#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/BancoDados.h"
#include "livro/ErroBanco.h"
#include "livro/EsquemaBanco.h"
#include "livro/LivroBackup.h"
#include "livro/Progresso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace panelora {
namespace {

constexpr qint64 kMaximoBarra = 32000;
const QString kTextoRestauracao = QStringLiteral("Realizando Restauração do Sistema...");

// The bar moves in proportion to the bytes written and its range stays within 32000.
struct EscalaBarra {
    explicit EscalaBarra(qint64 total) {
        // A total of 1,000,000 bytes gives 100,000 steps at divisor 10, too many, so the divisor
        // becomes 100 and the bar gets 10,000. Below 10 bytes there are no steps at all.
        for (passos = total / divisor; passos > kMaximoBarra; passos = total / divisor)
            divisor *= 10;
    }
    qint64 divisor = 10;
    qint64 passos = 0;
};

// Bytes 18 and 19 of an engine file's header say 2 when it asks for a write-ahead log: such a
// book would not be one file between actions, and even opening it leaves two more beside it.
bool PedeRegistroAntecipado(QIODevice& conteudo, const EntradaBackup& livro) {
    // A book too short to hold both bytes, or one that cannot be read there, counts as asking for
    // the log, so Preparar refuses it.
    if (livro.tamanho < 20 || !conteudo.seek(livro.posicao + 18)) return true;
    const QByteArray versoes = conteudo.read(2);
    return versoes.size() != 2 || versoes[0] != 1 || versoes[1] != 1;
}

// Under the book's write lock, so no save lands in the book being replaced; pending picture
// changes of a crashed save are settled first, as they belong to that book. A folder without
// a book has neither.
struct EscritaLivro {
    explicit EscritaLivro(const QString& pasta)
        : banco(pasta + QString::fromUtf16(kNomeArquivoBanco)) {
        if (!QFileInfo::exists(banco.strConexao())) return;
        ConcluirFigurasPendentes(banco, PastaFotos(pasta));
        transacao = std::make_unique<Transacao>(banco);
    }
    // Declared before the transaction, so it is destroyed after it: the transaction refers to this
    // database until its end.
    BancoDados banco;
    std::unique_ptr<Transacao> transacao;
};

}  // namespace

RestauracaoBackup::RestauracaoBackup(QString pastaAplicacao) : pasta_(std::move(pastaAplicacao)) {}

RestauracaoBackup::~RestauracaoBackup() {
    // Both working files must go first, since rmdir removes only an empty folder. Restore
    // therefore stays when it still holds a confirmed change or another process's files.
    conteudo_.reset();
    troca_.reset();
    QDir(pasta_).rmdir(QStringLiteral("Restore"));
}

Preparo RestauracaoBackup::Preparar(const QString& arquivo, Progresso* progresso) {
    for (const QString& pasta : {QStringLiteral("Restore"), QStringLiteral("Fotos")}) {
        if (!PastaDeTrabalho(pasta_, pasta)) {
            pastaRecusada_ = pasta_ + pasta;
            return Preparo::PastaInsegura;
        }
    }
    QFile backup(arquivo);
    if (!backup.open(QIODevice::ReadOnly) || backup.size() == 0) return Preparo::Invalido;
    // A working file: no flush to disk, which would cost as much as the unpacking.
    conteudo_ =
        std::make_unique<QTemporaryFile>(pasta_ + QStringLiteral("Restore/~temp.rst.XXXXXX"));
    if (!conteudo_->open() || !TravarTrabalho(conteudo_->handle())) return Preparo::Indisponivel;
    // Capped while still 64 bits wide, so the cast to int cannot overflow.
    if (progresso)
        progresso->Iniciar(kTextoRestauracao, static_cast<int>(std::min<qint64>(
                                                  PassosDescompactacao(backup), kMaximoBarra)));
    const qint32 codigo = DescompactarConteudo(backup, *conteudo_, progresso);
    // An access error or a failed flush is trouble with the files on this machine; any other code
    // means the backup's content is bad.
    if (codigo == kErroAcessoArquivo || !conteudo_->flush()) return Preparo::Indisponivel;
    if (codigo != 0) return Preparo::Invalido;
    std::optional<std::vector<EntradaBackup>> entradas = LerEntradas(*conteudo_);
    if (!entradas || PedeRegistroAntecipado(*conteudo_, entradas->front()))
        return Preparo::Invalido;
    entradas_ = std::move(*entradas);

    // A staging folder that could not be made shows in the next step: GravarLivro returns false
    // unless Valido().
    troca_ = std::make_unique<PreparoTroca>(pasta_);
    const EntradaBackup& livro = entradas_.front();
    // Written through to the disk: long for a big book.
    if (!ExecutarMantendo(
            [&] { return troca_->GravarLivro(*conteudo_, livro.posicao, livro.tamanho); },
            progresso))
        return Preparo::Indisponivel;
    if (!LivroIntegro(troca_->CaminhoLivro())) return Preparo::Invalido;
    try {
        resumo_ = {QFileInfo(arquivo).lastModified(), ContarReceitasLivro(troca_->CaminhoLivro())};
    } catch (const ErroBanco&) {
        return Preparo::Invalido;
    }
    return Preparo::Pronto;
}

bool RestauracaoBackup::Aplicar(Progresso& progresso) {
    if (!troca_ || !conteudo_) return false;
    const EscalaBarra escala(conteudo_->size());
    progresso.Iniciar(kTextoRestauracao, static_cast<int>(escala.passos));
    qint64 feitos = 0;
    // Moves the bar by an entry's share: at divisor 100, 2,550 bytes give 25 steps and the
    // remainder is dropped. The cap on the steps left keeps the bar within its range whatever
    // sizes the entries state.
    const auto avancar = [&](const EntradaBackup& entrada) {
        for (qint64 n = std::min(entrada.tamanho / escala.divisor, escala.passos - feitos); n > 0;
             --n, ++feitos)
            progresso.Avancar();
    };
    // Taken before the book's write lock, in the same order as the undo, so the two cannot each
    // hold what the other waits for. It is released last, after the transaction has ended.
    const TravaPasta trava(pasta_);
    try {
        const EscritaLivro escrita(pasta_);
        PrepararSubstituicaoLivro(troca_->CaminhoLivro(),
                                  pasta_ + QString::fromUtf16(kNomeArquivoBanco));
        avancar(entradas_.front());
        // Starts at the second entry, as Preparar already staged the book.
        for (auto entrada = entradas_.begin() + 1; entrada != entradas_.end(); ++entrada) {
            // Giving up here leaves the live pictures alone: they have only been written to the
            // staging folder, which goes with troca_.
            if (!ExecutarMantendo(
                    [&] {
                        return troca_->GravarFigura(entrada->nome, *conteudo_, entrada->posicao,
                                                    entrada->tamanho);
                    },
                    &progresso))
                return false;
            avancar(*entrada);
        }
        // Runs while both locks are held, so no other save falls between staging and the renames.
        return ExecutarMantendo([&] { return troca_->Confirmar(); }, &progresso);
    } catch (const ErroBanco&) {
        return false;
    }
}

Desfeita DesfazerRestauracao(const QString& pastaAplicacao) {
    const QString anterior = CaminhoLivroAnterior(pastaAplicacao);
    if (!QFileInfo(anterior).isFile()) return Desfeita::NadaADesfazer;
    const TravaPasta trava(pastaAplicacao);
    PreparoTroca troca(pastaAplicacao);
    // Copied, not moved, so the kept book is still there for another try if a later step fails.
    QFile livro(anterior);
    if (!livro.open(QIODevice::ReadOnly) || !troca.GravarLivro(livro, 0, livro.size()))
        return Desfeita::Falhou;
    for (const auto& [nome, guardada] : FigurasAnteriores(pastaAplicacao)) {
        // A name not kept is a picture the last change wrote where there was none, so going back
        // means removing it. A kept one is linked from Fotos.anterior into the staging folder.
        if (!guardada)
            troca.RemoverFigura(nome);
        else if (!troca.LigarFigura(nome, PastaFotosAnteriores(pastaAplicacao) + nome))
            return Desfeita::Falhou;
    }
    try {
        const EscritaLivro escrita(pastaAplicacao);
        PrepararSubstituicaoLivro(troca.CaminhoLivro(),
                                  pastaAplicacao + QString::fromUtf16(kNomeArquivoBanco));
        return troca.Confirmar() ? Desfeita::Desfeita : Desfeita::Falhou;
    } catch (const ErroBanco&) {
        return Desfeita::Falhou;
    }
}

QString PerguntaRestauracao(const ResumoBackup& resumo) {
    // The quotes inside the date format keep the s of "às" from being read as seconds. Only a
    // count of 1 takes the singular; 0 takes the plural.
    return QStringLiteral(
               "Você Confirma Restauração da Cópia de Segurança?\n\n"
               "Cópia de %1, com %2 %3.")
        .arg(resumo.data.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm")))
        .arg(resumo.receitas)
        .arg(resumo.receitas == 1 ? QStringLiteral("receita") : QStringLiteral("receitas"));
}

QString SucessoRestauracao() {
    return QStringLiteral(
        "Restauração da Cópia de Segurança Realizada com Sucesso!\n\n"
        "O livro substituído e suas figuras foram guardados. Para voltar a eles, feche o "
        "Panelora e execute: panelora-cli restaurar --desfazer");
}

}  // namespace panelora
