#pragma once

#include "core/ContextoTela.h"

#include <QObject>

namespace panelora {

// The tool bar's backup and restore: the file dialogs, the questions and messages around
// the backup rules, the progress on the window's message panel.
class CopiaSeguranca : public QObject {
    Q_OBJECT
  public:
    explicit CopiaSeguranca(ContextoTela& contexto, QObject* pai = nullptr);

    void imgBackup_Click();
    void imgRestore_Click();

  Q_SIGNALS:
    // The book was replaced: what the screens show belongs to the old one.
    void LivroRestaurado();

  private:
    void Restaurar(const QString& arquivo);

    ContextoTela& contexto_;
};

}  // namespace panelora
