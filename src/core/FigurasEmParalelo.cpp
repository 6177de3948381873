/*
 * Spreads picture work over threads while the database work stays on the caller's thread. Each
 * task only produces and stages the bytes; the row's update waits until that task's future is
 * collected, oldest first.
 */
#include "core/FigurasEmParalelo.h"

#include "core/ArquivoFigura.h"

#include <QThread>

#include <algorithm>

namespace panelora {

FigurasEmParalelo::FigurasEmParalelo(BancoDados& banco, AlteracaoFiguras& figuras)
    : banco_(banco), figuras_(figuras) {}

void FigurasEmParalelo::Gravar(qint64 id, std::function<QByteArray()> figura) {
    const auto alcance = static_cast<size_t>(std::clamp(QThread::idealThreadCount(), 1, 8));
    // At the limit, waiting for the oldest makes room, so at most eight pictures are in progress.
    if (emCurso_.size() >= alcance) NomearMaisAntiga();
    emCurso_.emplace_back(
        id, std::async(std::launch::async, [this, id, figura = std::move(figura)] {
            const QByteArray bytes = figura();
            return !bytes.isEmpty() && figuras_.Gravar(NomeArquivoFigura(id), bytes);
        }));
}

void FigurasEmParalelo::Concluir() {
    while (!emCurso_.empty()) NomearMaisAntiga();
}

void FigurasEmParalelo::NomearMaisAntiga() {
    auto [id, gravada] = std::move(emCurso_.front());
    // Removed before get(), which rethrows a task's exception, so a failed entry is not collected
    // twice.
    emCurso_.pop_front();
    if (gravada.get())
        banco_.ExecutarSQL(QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                           {NomeArquivoFigura(id), id});
}

}  // namespace panelora
