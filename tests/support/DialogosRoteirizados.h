#pragma once

#include "core/Dialogos.h"

#include <QString>
#include <QStringList>

#include <QList>

#include <deque>
#include <optional>
#include <vector>

namespace panelora::teste {

// Thrown where the program would end, so a test can see that it did.
struct ProgramaEncerrado {};

struct CaixaMostrada {
    QString texto;
    IconeMensagem icone;
    QString titulo;
    bool pergunta;
    // The button that Enter presses: Yes or No of a question; Sim of the three-way one.
    bool simPadrao = false;
};

// A dialog seam that records what the program showed and answers from queues.
// Unanswered Yes/No questions get No, unanswered three-way ones Cancelar, so an unscripted
// question never goes ahead; unanswered file dialogs are cancelled.
class DialogosRoteirizados : public Dialogos {
  public:
    void Mensagem(const QString& texto, IconeMensagem icone, const QString& titulo) override;
    bool Perguntar(const QString& texto, const QString& titulo) override;
    bool PerguntarSimPadrao(const QString& texto, const QString& titulo) override;
    Resposta PerguntarSimNaoCancelar(const QString& texto, const QString& titulo) override;
    QString AbrirArquivo(const QString& titulo, const QString& filtro,
                         const QString& pasta) override;
    QString SalvarArquivo(const QString& titulo, const QString& filtro,
                          const QString& caminhoSugerido) override;
    // Recorded as boxes; answered from `textosDigitados` and `escolhas`.
    QString PedirTexto(const QString& texto, const QString& titulo) override;
    std::optional<int> Escolher(const QString& texto, const QStringList& opcoes,
                                const QString& titulo) override;
    // Answered from `arquivosEscolhidos` too.
    QString EscolherPasta(const QString& titulo, const QString& pasta) override;
    // Fails, as a desktop without the program would, while `aberturasFalham` holds.
    void AbrirNoSistema(const QString& enderecoOuArquivo, std::function<void()> seFalhar) override;
    [[noreturn]] void EncerrarPrograma() override;
    // Ends as EncerrarPrograma does: the test sees the end, not the exit status.
    [[noreturn]] void EncerrarPorErro() override { DialogosRoteirizados::EncerrarPrograma(); }

    std::vector<CaixaMostrada> caixas;
    std::deque<bool> respostas;
    std::deque<Resposta> respostasTriplas;
    std::deque<QString> arquivosEscolhidos;
    std::deque<QString> textosDigitados;
    std::deque<std::optional<int>> escolhas;
    QList<QStringList> opcoesMostradas;
    QStringList titulosArquivo, filtrosArquivo, pastasArquivo;
    QStringList abertosNoSistema;
    bool aberturasFalham = false;
    bool encerrado = false;
};

}  // namespace panelora::teste
