#pragma once

#include "core/ContextoTela.h"
#include "support/DialogosRoteirizados.h"
#include "support/PastaTeste.h"

#include <QStringList>

namespace panelora::teste {

// Records the long jobs' progress instead of showing it.
struct ProgressoGravado : Progresso {
    void Iniciar(const QString& texto, int passos) override {
        textos << texto;
        total = passos;
        feitos = 0;
    }
    void Avancar() override { ++feitos; }
    void Concluir() override { concluidos++; }

    QStringList textos;
    int total = 0;
    int feitos = 0;
    int concluidos = 0;
};

// What a screen is given, over an empty book in a temporary program folder, with a scripted
// dialog seam and Brazilian Portuguese numbers: a screen can be tested without the window.
struct ContextoTeste {
    PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
    DialogosRoteirizados dialogos;
    Processamento processamento;
    ProgressoGravado progresso;
    ContextoTela contexto{livro,
                          dialogos,
                          QLocale(QLocale::Portuguese, QLocale::Brazil),
                          u',',
                          processamento,
                          progresso,
                          [] { return QDate(2005, 6, 1); }};
};

}  // namespace panelora::teste
