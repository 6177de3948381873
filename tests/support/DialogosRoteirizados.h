#pragma once

#include "core/Dialogos.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace panelora::teste {

// Thrown where the program would end, so a test can see that it did.
struct ProgramaEncerrado {};

struct CaixaMostrada {
    QString texto;
    IconeMensagem icone;
    QString titulo;
    bool pergunta;
    bool simPadrao = false;  // a question whose default button is Yes
};

// A dialog seam that records what the program showed and answers from queues.
// Unanswered questions get No; unanswered file dialogs are cancelled.
class DialogosRoteirizados : public Dialogos {
  public:
    void Mensagem(const QString& texto, IconeMensagem icone, const QString& titulo) override;
    bool Perguntar(const QString& texto, const QString& titulo) override;
    bool PerguntarSimPadrao(const QString& texto, const QString& titulo) override;
    QString AbrirArquivo(const QString& titulo, const QString& filtro,
                         const QString& pasta) override;
    QString SalvarArquivo(const QString& titulo, const QString& filtro,
                          const QString& caminhoSugerido) override;
    void AbrirNoSistema(const QString& enderecoOuArquivo) override;
    [[noreturn]] void EncerrarPrograma() override;
    // Ends as EncerrarPrograma does: the test sees the end, not the exit status.
    [[noreturn]] void EncerrarPorErro() override { DialogosRoteirizados::EncerrarPrograma(); }

    std::vector<CaixaMostrada> caixas;
    std::deque<bool> respostas;
    std::deque<QString> arquivosEscolhidos;
    QStringList titulosArquivo, filtrosArquivo, pastasArquivo;
    QStringList abertosNoSistema;
    bool encerrado = false;
};

}  // namespace panelora::teste
