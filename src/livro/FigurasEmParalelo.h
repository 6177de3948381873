#pragma once

#include "livro/AlteracaoFiguras.h"
#include "livro/BancoDados.h"

#include <QByteArray>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <future>
#include <utility>

namespace panelora {

// Pictures decoded and staged on a few threads while a transaction's rows go in; the rows
// are given their pictures' names once the files are written. Only the pictures under way
// are held, one per thread. Work still running when this goes is waited for, so none
// outlives the data it reads or the change it stages into.
class FigurasEmParalelo {
  public:
    FigurasEmParalelo(BancoDados& banco, AlteracaoFiguras& figuras);
    FigurasEmParalelo(const FigurasEmParalelo&) = delete;
    FigurasEmParalelo& operator=(const FigurasEmParalelo&) = delete;

    // Starts staging the picture `figura` gives for the recipe `id`; none when it gives no
    // bytes or cannot be written. With many under way, waits for the oldest first.
    void Gravar(qint64 id, std::function<QByteArray()> figura);
    // Waits for them all and names their pictures: before the transaction commits.
    void Concluir();

  private:
    void NomearMaisAntiga();

    BancoDados& banco_;
    AlteracaoFiguras& figuras_;
    std::deque<std::pair<qint64, std::future<bool>>> emCurso_;
    // Last, so it is the first to go: it waits for its work, which the futures above await.
    QThreadPool fila_;
};

}  // namespace panelora
