#include "backup/BackupLivro.h"

#include "backup/EntradasBackup.h"
#include "backup/FluxoEntradas.h"
#include "backup/FluxoZlib.h"
#include "backup/PastaTrabalho.h"
#include "backup/RodapeContainer.h"
#include "livro/ArquivoFigura.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/ErroBanco.h"
#include "livro/LivroBackup.h"
#include "livro/LivroReceitas.h"
#include "livro/Progresso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <future>

namespace panelora {
namespace {

// The bar steps with the work, not with the files: the book alone may be most of the bytes,
// and each step repaints the window. `tamanhoLivro` stands for the copy not yet made.
qint64 BlocosConteudo(qint64 tamanhoLivro, const std::vector<ArquivoEntrada>& figuras) {
    qint64 bytes = kTamanhoCabecalhoEntrada + tamanhoLivro;
    for (const ArquivoEntrada& figura : figuras)
        bytes += kTamanhoCabecalhoEntrada + QFileInfo(figura.caminho).size();
    return (bytes + kTamanhoBlocoDeflacao - 1) / kTamanhoBlocoDeflacao;
}

bool Empacotar(std::vector<ArquivoEntrada> arquivos, const QString& destino, Progresso& progresso) {
    FluxoEntradas entradas(std::move(arquivos));
    entradas.open(QIODevice::ReadOnly);
    // Not QSaveFile: a failed commit of its unnamed file can leave no file at `destino`.
    ArquivoTrabalho saida(destino);
    if (!saida.Aberto()) return false;
    qint64 lidos = 0;
    if (DeflarFluxo(entradas, saida.Dispositivo(), Z_BEST_COMPRESSION, lidos, &progresso) != Z_OK ||
        lidos > kTamanhoMaximoContainer)
        return false;
    if (!saida.Escrever(EscreverRodape(static_cast<qint32>(lidos)))) return false;
    // The commit waits for the whole file to reach the disk: long for a big book.
    std::future<bool> gravado =
        std::async(std::launch::async, [&saida] { return saida.Confirmar(); });
    return AguardarMantendo(gravado, &progresso);
}

}  // namespace

bool RealizarBackup(LivroReceitas& livro, const QString& destino, Progresso& progresso) {
    const QString pasta = livro.PastaAplicacao();
    const QStringList figuras = FigurasLivro(livro);
    if (!PastaDeTrabalho(pasta, QStringLiteral("Backup"))) return false;
    bool certo = false;
    {
        QTemporaryFile copia(pasta + QStringLiteral("Backup/~temp.bck.XXXXXX"));
        try {
            if (copia.open() && TravarTrabalho(copia.handle())) {
                std::vector<ArquivoEntrada> arquivos{
                    {QString::fromUtf16(kNomeEntradaLivro), copia.fileName()}};
                // A name no restore could write back would make the whole backup useless: it
                // is left out as a missing file is.
                for (const QString& figura : figuras)
                    arquivos.push_back({figura, NomeFiguraGravavel(figura.trimmed())
                                                    ? CaminhoFigura(pasta, figura.trimmed())
                                                    : QString()});
                const qint64 passos = PassosFotografia(livro) +
                                      BlocosConteudo(QFileInfo(livro.Banco().strConexao()).size(),
                                                     {std::next(arquivos.begin()), arquivos.end()});
                progresso.Iniciar(QStringLiteral("Realizando Backup do Sistema..."),
                                  static_cast<int>(std::min<qint64>(passos, INT_MAX)));
                FotografarLivro(livro.Banco().strConexao(), copia.fileName(),
                                [&progresso] { progresso.Avancar(); });
                certo = Empacotar(std::move(arquivos), destino, progresso);
            }
        } catch (const ErroBanco&) {
            // The snapshot could not be written where the book lives: as unavailable as a
            // destination that cannot be.
        }
    }
    QDir(pasta).rmdir(QStringLiteral("Backup"));
    return certo;
}

}  // namespace panelora
