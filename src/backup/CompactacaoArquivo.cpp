#include "backup/Compactacao.h"
#include "backup/FluxoZlib.h"
#include "backup/RodapeContainer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <functional>
#include <optional>

namespace panelora {
namespace {

bool Falhar(qint32& codigoErro, qint32 codigo) {
    codigoErro = codigo;
    return false;
}

// The checks made before any data moves; a refusal here leaves the destination as it was.
bool PodeComecar(const QString& origem, const QString& destino, qint32& codigoErro,
                 bool sobrescrever) {
    codigoErro = 0;
    if (origem.isEmpty() || destino.isEmpty()) return false;
    if (!QFileInfo::exists(origem)) return Falhar(codigoErro, kErroArquivoAusente);
    if (!QFileInfo::exists(destino)) return true;
    if (!sobrescrever) return false;
    // Any failure after this point leaves no destination, so a caller never takes an old
    // file for the result. One that resists removal is still replaced by the final rename.
    QFile::remove(destino);
    return true;
}

std::optional<qint32> LerRodapeArquivo(QFile& entrada, qint64 tamanhoFluxo, qint32& codigoErro) {
    QByteArray rodape;
    if (entrada.seek(tamanhoFluxo)) rodape = entrada.read(kTamanhoRodape);
    if (rodape.size() != kTamanhoRodape || !entrada.seek(0)) {
        codigoErro = kErroAcessoArquivo;
        return std::nullopt;
    }
    return LerRodape(rodape, tamanhoFluxo, codigoErro);
}

qint32 CompactarConteudo(QFile& entrada, QSaveFile& saida, qint32 nivel, Progresso* progresso) {
    const qint64 tamanho = entrada.size();
    if (tamanho > kTamanhoMaximoContainer) return kErroEstouro;
    qint64 lidos = 0;
    const qint32 codigo = DeflarFluxo(entrada, saida, nivel, lidos, progresso);
    if (codigo != Z_OK) return codigo;
    // A source that changed while it was read would get a trailer that does not match it.
    if (lidos != tamanho) return kErroAcessoArquivo;
    const QByteArray rodape = EscreverRodape(static_cast<qint32>(lidos));
    return saida.write(rodape) == kTamanhoRodape ? Z_OK : kErroAcessoArquivo;
}

// The shape both routines share. The destination is written under a temporary name and
// takes its own only when `transformar` has succeeded.
bool Transformar(const QString& origem, const QString& destino, qint32& codigoErro,
                 bool sobrescrever, const std::function<qint32(QFile&, QSaveFile&)>& transformar) {
    if (!PodeComecar(origem, destino, codigoErro, sobrescrever)) return false;
    QFile entrada(origem);
    QSaveFile saida(destino);
    if (!entrada.open(QIODevice::ReadOnly) || !saida.open(QIODevice::WriteOnly))
        return Falhar(codigoErro, kErroAcessoArquivo);
    if (entrada.size() == 0) return Falhar(codigoErro, kErroArquivoVazio);
    const qint32 codigo = transformar(entrada, saida);
    if (codigo != Z_OK) return Falhar(codigoErro, codigo);
    return saida.commit() || Falhar(codigoErro, kErroAcessoArquivo);
}

}  // namespace

qint64 PassosDescompactacao(const QFile& entrada) {
    return (entrada.size() + kTamanhoBlocoInflacao - 1) / kTamanhoBlocoInflacao;
}

qint32 DescompactarConteudo(QFile& entrada, QIODevice& saida, Progresso* progresso) {
    if (entrada.size() < kTamanhoRodape) return kErroRodapeInvalido;
    const qint64 tamanhoFluxo = entrada.size() - kTamanhoRodape;
    qint32 codigo = Z_OK;
    const std::optional<qint32> limite = LerRodapeArquivo(entrada, tamanhoFluxo, codigo);
    if (!limite) return codigo;
    return InflarFluxo(entrada, tamanhoFluxo, saida, *limite, progresso);
}

bool CompactarArquivo(const QString& origem, const QString& destino, qint32 nivel,
                      qint32& codigoErro, bool sobrescrever, Progresso* progresso) {
    return Transformar(origem, destino, codigoErro, sobrescrever,
                       [nivel, progresso](QFile& entrada, QSaveFile& saida) {
                           return CompactarConteudo(entrada, saida, nivel, progresso);
                       });
}

bool DescompactarArquivo(const QString& origem, const QString& destino, qint32& codigoErro,
                         bool sobrescrever) {
    return Transformar(
        origem, destino, codigoErro, sobrescrever,
        [](QFile& entrada, QSaveFile& saida) { return DescompactarConteudo(entrada, saida); });
}

}  // namespace panelora
