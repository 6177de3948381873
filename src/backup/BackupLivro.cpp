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
#include <QSaveFile>
#include <QTemporaryFile>

#include <zlib.h>

namespace panelora {
namespace {

bool Empacotar(std::vector<ArquivoEntrada> arquivos, const QString& destino, Progresso& progresso) {
    FluxoEntradas entradas(std::move(arquivos), [&progresso] { progresso.Avancar(); });
    entradas.open(QIODevice::ReadOnly);
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    qint64 lidos = 0;
    if (DeflarFluxo(entradas, saida, Z_BEST_COMPRESSION, lidos) != Z_OK ||
        lidos > kTamanhoMaximoContainer)
        return false;
    const QByteArray rodape = EscreverRodape(static_cast<qint32>(lidos));
    return saida.write(rodape) == rodape.size() && saida.commit();
}

}  // namespace

bool RealizarBackup(LivroReceitas& livro, const QString& destino, Progresso& progresso) {
    const QString pasta = livro.PastaAplicacao();
    const QStringList figuras = FigurasLivro(livro);
    progresso.Iniciar(QStringLiteral("Realizando Backup do Sistema..."),
                      figuras.isEmpty() ? 2 : static_cast<int>(figuras.size()) + 1);
    if (!PastaDeTrabalho(pasta, QStringLiteral("Backup"))) return false;
    bool certo = false;
    {
        QTemporaryFile copia(pasta + QStringLiteral("Backup/~temp.bck.XXXXXX"));
        try {
            if (copia.open() && TravarTrabalho(copia.handle())) {
                FotografarLivro(livro.Banco().strConexao(), copia.fileName());
                std::vector<ArquivoEntrada> arquivos{
                    {QString::fromUtf16(kNomeEntradaLivro), copia.fileName()}};
                // A name no restore could write back would make the whole backup useless: it
                // is left out as a missing file is.
                for (const QString& figura : figuras)
                    arquivos.push_back({figura, NomeFiguraGravavel(figura.trimmed())
                                                    ? CaminhoFigura(pasta, figura.trimmed())
                                                    : QString()});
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
