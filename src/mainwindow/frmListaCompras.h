#pragma once

#include "core/ContextoTela.h"
#include "livro/EscalaReceita.h"
#include "livro/ListaCompras.h"

#include <QDialog>

#include <functional>
#include <vector>

class QListWidget;
class QTableWidget;

namespace panelora {

// `frmListaCompras`: what to buy for the recipes selected in the list. Each recipe's
// servings can be changed (its own at first); the things to buy can be checked off as they
// are got, and what is left printed (through the print window), copied as text or sent by
// e-mail as plain text.
class frmListaCompras : public QDialog {
    Q_OBJECT
  public:
    using Impressao = std::function<void(const QString& texto)>;

    frmListaCompras(ContextoTela& contexto, const std::vector<qint64>& ids, Impressao imprimir,
                    QWidget* pai = nullptr);

    // The list as text, less what is checked off.
    QString TextoRestante() const;

  private:
    void Montar();
    void cmdCopiarCompras_Click();
    void cmdEmailCompras_Click();

    ContextoTela& contexto_;
    std::vector<ReceitaComprada> receitas_;
    std::vector<OpcoesPorcoes> opcoes_;
    ListaCompras lista_;
    Impressao imprimir_;
    QTableWidget* grdReceitasCompras_;
    QListWidget* lstCompras_;
};

}  // namespace panelora
