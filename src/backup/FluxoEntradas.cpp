/*
 * Produces the backup's headers and file bytes on demand, as one sequential stream. readData first
 * drains the pending header, then the open file, and calls AbrirProximo when both are used up.
 * That call resets cabecalho_, entregueCabecalho_ and restante_, which decide the next step, so
 * one read can span several files.
 */
#include "backup/FluxoEntradas.h"

#include "backup/EntradasBackup.h"

#include <algorithm>
#include <cstring>

namespace panelora {

FluxoEntradas::FluxoEntradas(std::vector<ArquivoEntrada> arquivos)
    : arquivos_(std::move(arquivos)) {}

FluxoEntradas::Proximo FluxoEntradas::AbrirProximo() {
    while (proximo_ < arquivos_.size()) {
        // The index moves on before the open is tried, so a skipped file is not tried again.
        const ArquivoEntrada& arquivo = arquivos_[proximo_++];
        atual_.setFileName(arquivo.caminho);
        if (!arquivo.caminho.isEmpty() && atual_.open(QIODevice::ReadOnly) && atual_.size() > 0) {
            if (atual_.size() > kTamanhoMaximoEntrada) return Proximo::Erro;
            // This size goes into the header and also bounds the reading, so bytes appended to the
            // file later are left out.
            restante_ = atual_.size();
            cabecalho_ = CabecalhoEntrada(arquivo.nome, restante_);
            entregueCabecalho_ = 0;
            return Proximo::Aberto;
        }
        atual_.close();
    }
    return Proximo::Fim;
}

qint64 FluxoEntradas::readData(char* dados, qint64 maximo) {
    qint64 copiados = 0;
    while (copiados < maximo) {
        if (entregueCabecalho_ < cabecalho_.size()) {
            const qint64 n = std::min(maximo - copiados, cabecalho_.size() - entregueCabecalho_);
            std::memcpy(dados + copiados, cabecalho_.constData() + entregueCabecalho_,
                        static_cast<size_t>(n));
            entregueCabecalho_ += n;
            copiados += n;
        } else if (restante_ > 0) {
            const qint64 n = atual_.read(dados + copiados, std::min(maximo - copiados, restante_));
            // The header has already promised restante_ more bytes, so an early end of file is an
            // error here.
            if (n <= 0) return -1;
            restante_ -= n;
            copiados += n;
            if (restante_ == 0) atual_.close();
        } else {
            const Proximo proximo = AbrirProximo();
            if (proximo == Proximo::Erro) return -1;
            // What was gathered so far is still returned; the next call finds nothing left and
            // returns 0.
            if (proximo == Proximo::Fim) break;
        }
    }
    return copiados;
}

}  // namespace panelora
