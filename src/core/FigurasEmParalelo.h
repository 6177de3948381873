#pragma once

#include "core/AlteracaoFiguras.h"
#include "core/BancoDados.h"

#include <QByteArray>

#include <deque>
#include <functional>
#include <future>
#include <utility>

namespace panelora {

// Pictures decoded and staged on other threads while a transaction's rows go in; a recipe's
// row is given its picture's name once the file is written. Only a few are under way at a
// time, each holding its picture. A thread still running when this goes is waited for, so
// none outlives the data it reads or the change it stages into.
class FigurasEmParalelo {
  public:
    FigurasEmParalelo(BancoDados& banco, AlteracaoFiguras& figuras);
    FigurasEmParalelo(const FigurasEmParalelo&) = delete;
    FigurasEmParalelo& operator=(const FigurasEmParalelo&) = delete;

    // Starts staging the picture `figura` gives for the recipe `id`; none when it gives no
    // bytes or cannot be written.
    void Gravar(qint64 id, std::function<QByteArray()> figura);
    // Waits for the rest and names their pictures: before the transaction commits.
    void Concluir();

  private:
    void NomearMaisAntiga();

    BancoDados& banco_;
    AlteracaoFiguras& figuras_;
    std::deque<std::pair<qint64, std::future<bool>>> emCurso_;
};

}  // namespace panelora
