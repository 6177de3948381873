#include "backup/RestauracaoBackup.h"

#include "backup/Compactacao.h"
#include "livro/ArquivoFigura.h"
#include "livro/ErroBanco.h"
#include "livro/EsquemaBanco.h"
#include "livro/LivroBackup.h"
#include "livro/Progresso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace panelora {
namespace {

constexpr qint64 kBloco = 256 * 1024;
constexpr qint64 kMaximoBarra = 32000;

bool Copiar(QIODevice& origem, const EntradaBackup& entrada, QIODevice& destino) {
    if (!origem.seek(entrada.posicao)) return false;
    std::vector<char> bloco(kBloco);
    for (qint64 resta = entrada.tamanho; resta > 0;) {
        const qint64 n = origem.read(bloco.data(), std::min(kBloco, resta));
        if (n <= 0 || destino.write(bloco.data(), n) != n) return false;
        resta -= n;
    }
    return true;
}

// A rename is only lasting once the folder that records it is on disk.
void SincronizarPasta(const QString& pasta) {
    const int descritor = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY);
    if (descritor < 0) return;
    ::fsync(descritor);
    ::close(descritor);
}

bool Renomear(const QString& de, const QString& para) {
    return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0;
}

// The live book stays whole under its name while its copy for undoing takes shape: a second
// name for the same file where the file system allows it, else a copy.
bool GuardarAnterior(const QString& livro) {
    const QString anterior = livro + QStringLiteral(".anterior");
    const QString provisorio = anterior + u'~';
    QFile::remove(provisorio);
    if (::link(QFile::encodeName(livro).constData(), QFile::encodeName(provisorio).constData()) !=
            0 &&
        !QFile::copy(livro, provisorio))
        return false;
    return Renomear(provisorio, anterior);
}

// The bar moves in proportion to the bytes written and its range stays within 32000.
struct EscalaBarra {
    explicit EscalaBarra(qint64 total) {
        for (passos = total / divisor; passos > kMaximoBarra; passos = total / divisor)
            divisor *= 10;
    }
    qint64 divisor = 10;
    qint64 passos = 0;
};

}  // namespace

RestauracaoBackup::RestauracaoBackup(QString pastaAplicacao)
    : pasta_(std::move(pastaAplicacao)), conteudo_(pasta_ + QStringLiteral("Restore/~temp.rst")) {}

RestauracaoBackup::~RestauracaoBackup() {
    QFile::remove(conteudo_);
    QDir(pasta_).rmdir(QStringLiteral("Restore"));
}

Preparo RestauracaoBackup::Preparar(const QString& arquivo) {
    QDir(pasta_).mkdir(QStringLiteral("Restore"));
    QDir(pasta_).mkdir(QStringLiteral("Fotos"));
    // A working file: no flush to disk, which would cost as much as the unpacking.
    QFile backup(arquivo), conteudo(conteudo_);
    if (!backup.open(QIODevice::ReadOnly) || backup.size() == 0) return Preparo::Invalido;
    if (!conteudo.open(QIODevice::ReadWrite | QIODevice::Truncate)) return Preparo::Indisponivel;
    if (DescompactarConteudo(backup, conteudo) != 0 || !conteudo.flush()) return Preparo::Invalido;
    std::optional<std::vector<EntradaBackup>> entradas = LerEntradas(conteudo);
    if (!entradas) return Preparo::Invalido;
    entradas_ = std::move(*entradas);

    livroNovo_ = std::make_unique<QTemporaryFile>(pasta_ + QString::fromUtf16(kNomeArquivoBanco) +
                                                  QStringLiteral(".XXXXXX"));
    if (!livroNovo_->open() || !Copiar(conteudo, entradas_.front(), *livroNovo_) ||
        !livroNovo_->flush() || ::fsync(livroNovo_->handle()) != 0)
        return Preparo::Indisponivel;
    livroNovo_->close();
    return LivroIntegro(livroNovo_->fileName()) ? Preparo::Pronto : Preparo::Invalido;
}

bool RestauracaoBackup::SubstituirLivro() {
    const QString livro = pasta_ + QString::fromUtf16(kNomeArquivoBanco);
    try {
        PrepararSubstituicaoLivro(livroNovo_->fileName(), livro);
    } catch (const ErroBanco&) {
        return false;
    }
    if (QFileInfo::exists(livro) && !GuardarAnterior(livro)) return false;
    if (!Renomear(livroNovo_->fileName(), livro)) return false;
    livroNovo_->setAutoRemove(false);
    SincronizarPasta(pasta_);
    return true;
}

bool RestauracaoBackup::Aplicar(Progresso& progresso) {
    QFile conteudo(conteudo_);
    if (!livroNovo_ || !conteudo.open(QIODevice::ReadOnly)) return false;
    const EscalaBarra escala(conteudo.size());
    progresso.Iniciar(QStringLiteral("Realizando Restauração do Sistema..."),
                      static_cast<int>(escala.passos));
    qint64 feitos = 0;
    const auto avancar = [&](const EntradaBackup& entrada) {
        for (qint64 n = std::min(entrada.tamanho / escala.divisor, escala.passos - feitos); n > 0;
             --n, ++feitos)
            progresso.Avancar();
    };
    if (!SubstituirLivro()) return false;
    avancar(entradas_.front());
    const QString fotos = PastaFotos(pasta_);
    for (auto entrada = entradas_.begin() + 1; entrada != entradas_.end(); ++entrada) {
        if (entrada->gravar) {
            QSaveFile figura(fotos + entrada->nome);
            if (!figura.open(QIODevice::WriteOnly) || !Copiar(conteudo, *entrada, figura) ||
                !figura.commit())
                return false;
        }
        avancar(*entrada);
    }
    return true;
}

}  // namespace panelora
