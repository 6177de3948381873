/*
 * Decodes and stages pictures on up to four pool threads, while rows get their picture names only
 * on the thread that calls Concluir. An exception thrown in a task waits in its future and
 * surfaces there.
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

void FigurasEmParalelo::Gravar(qint64 id, std::function<QByteArray()> figura) {
    // Shared because QThreadPool::start needs a copyable callable and a packaged_task can only be
    // moved.
    auto tarefa =
        std::make_shared<std::packaged_task<bool()>>([this, id, figura = std::move(figura)] {
            const QByteArray bytes = figura();
            return !bytes.isEmpty() && figuras_.Gravar(NomeArquivoFigura(id), bytes);
        });
    emCurso_.emplace_back(id, tarefa->get_future());
    fila_.start([tarefa] { (*tarefa)(); });
}

void FigurasEmParalelo::Concluir() {
    for (; !emCurso_.empty(); emCurso_.pop_front()) {
        auto& [id, gravada] = emCurso_.front();
        if (gravada.get()) DefinirFigura(banco_, id, NomeArquivoFigura(id));
    }
}

}  // namespace panelora
