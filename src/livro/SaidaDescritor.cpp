/*
 * Gathers what is written and passes it to the descriptor in blocks of 256 KiB. A remainder
 * smaller than that waits for a call to Descarregar, so a writer must end with one. After a
 * failure, nothing more is written.
 */
#include "livro/SaidaDescritor.h"

#include <cerrno>

#include <unistd.h>

namespace panelora {
namespace {

constexpr qsizetype kTamanhoBloco = 256 * 1024;

}  // namespace

SaidaDescritor::~SaidaDescritor() = default;

bool SaidaDescritor::Descarregar() {
    qsizetype escritos = 0;
    while (!falhou_ && escritos < pendente_.size()) {
        // A write may take only part of the bytes, so the next round goes on from `escritos`. A
        // call cut short by a signal is repeated.
        const ssize_t n =
            ::write(descritor_, pendente_.constData() + escritos, pendente_.size() - escritos);
        if (n > 0)
            escritos += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            falhou_ = true;
    }
    pendente_.clear();
    return !falhou_;
}

qint64 SaidaDescritor::writeData(const char* dados, qint64 tamanho) {
    if (falhou_) return -1;
    pendente_.append(dados, tamanho);
    if (pendente_.size() >= kTamanhoBloco && !Descarregar()) return -1;
    return tamanho;
}

}  // namespace panelora
