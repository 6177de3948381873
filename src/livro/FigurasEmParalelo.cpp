/*
 * Decodes and stages pictures on one to four pool threads while the calling thread alone uses the
 * database. Workers touch only figuras_; each row gets its picture's name when its future is
 * collected, oldest first, by Gravar when sixteen are waiting or by Concluir at the end.
 */
#include "livro/FigurasEmParalelo.h"

#include "livro/ArquivoFigura.h"
#include "livro/ValoresColunas.h"

#include <QThread>

#include <algorithm>
#include <memory>

namespace panelora {

FigurasEmParalelo::FigurasEmParalelo(BancoDados& banco, AlteracaoFiguras& figuras)
    : banco_(banco), figuras_(figuras) {
    fila_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
}

namespace {

// Pictures waiting at most: a few per thread, so those ahead of the disk are not all held.
constexpr size_t kEmCursoMaximo = 16;

}  // namespace

void FigurasEmParalelo::Gravar(qint64 id, std::function<QByteArray()> figura) {
    if (emCurso_.size() >= kEmCursoMaximo) NomearMaisAntiga();
    // A packaged_task can be moved but not copied, so a shared pointer lets the pool's callable
    // hold it and keeps it alive until it has run.
    auto tarefa =
        std::make_shared<std::packaged_task<bool()>>([this, id, figura = std::move(figura)] {
            const QByteArray bytes = figura();
            return !bytes.isEmpty() && figuras_.Gravar(NomeArquivoFigura(id), bytes);
        });
    emCurso_.emplace_back(id, tarefa->get_future());
    fila_.start([tarefa] { (*tarefa)(); });
}

void FigurasEmParalelo::NomearMaisAntiga() {
    auto& [id, gravada] = emCurso_.front();
    if (gravada.get()) DefinirFigura(banco_, id, NomeArquivoFigura(id));
    emCurso_.pop_front();
}

void FigurasEmParalelo::Concluir() {
    while (!emCurso_.empty()) NomearMaisAntiga();
}

}  // namespace panelora
