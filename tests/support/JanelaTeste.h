#pragma once

#include "mainwindow/frmPrincipal.h"
#include "support/DialogosRoteirizados.h"
#include "support/PastaTeste.h"

#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <memory>

namespace panelora::teste {

// The main window over an empty book in a temporary program folder, with a scripted
// dialog seam. Link panelora_mainwindow_widgets to use it.
struct JanelaTeste {
    explicit JanelaTeste(unsigned sementeDicas = 1)
        : janela(std::make_unique<frmPrincipal>(
              DependenciasPrincipal{pasta.Caminho(), dialogos, sementeDicas,
                                    QLocale(QLocale::Portuguese, QLocale::Brazil),
                                    QStringLiteral("http://exemplo.com.br")})) {
        // The online page's opening at start has its own tests; here it would reach for the
        // site and cover the screen under test.
        janela->findChild<QTimer*>(QStringLiteral("TimerWeb"))->blockSignals(true);
    }

    template <typename T = QWidget>
    T* Controle(const QString& nome) const {
        T* controle = janela->findChild<T*>(nome);
        if (!controle) throw std::runtime_error("no control named " + nome.toStdString());
        return controle;
    }

    // The list's names, top to bottom.
    QStringList NomesNaLista() const {
        const QAbstractItemModel* modelo =
            Controle<QTreeView>(QStringLiteral("lstVwReceitas"))->model();
        QStringList nomes;
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            nomes << modelo->index(linha, 0).data().toString();
        return nomes;
    }

    PastaTeste pasta;
    DialogosRoteirizados dialogos;
    std::unique_ptr<frmPrincipal> janela;
};

}  // namespace panelora::teste
