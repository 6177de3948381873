/*
 * Stands in for the user in tests. A question is recorded first and then takes the front answer
 * off the queue for its kind, so a test fills the queues beforehand, in the order the questions
 * will come. Perguntar and PerguntarSimPadrao draw on one queue, and the open, save and folder
 * dialogs on another.
 */
#include "support/DialogosRoteirizados.h"

namespace panelora::teste {

void DialogosRoteirizados::Mensagem(const QString& texto, IconeMensagem icone,
                                    const QString& titulo) {
    caixas.push_back({texto, icone, titulo, false});
}

bool DialogosRoteirizados::Perguntar(const QString& texto, const QString& titulo) {
    caixas.push_back({texto, IconeMensagem::Nenhum, titulo, true});
    // The box is already recorded, so an unscripted question still shows up in caixas.
    if (respostas.empty()) return false;
    const bool sim = respostas.front();
    respostas.pop_front();
    return sim;
}

bool DialogosRoteirizados::PerguntarSimPadrao(const QString& texto, const QString& titulo) {
    const bool sim = Perguntar(texto, titulo);
    // Perguntar has just added this box, so the last one is the one to mark.
    caixas.back().simPadrao = true;
    return sim;
}

Resposta DialogosRoteirizados::PerguntarSimNaoCancelar(const QString& texto,
                                                       const QString& titulo) {
    // The last true marks Sim as the button for Enter.
    caixas.push_back({texto, IconeMensagem::Nenhum, titulo, true, true});
    if (respostasTriplas.empty()) return Resposta::Cancelar;
    const Resposta resposta = respostasTriplas.front();
    respostasTriplas.pop_front();
    return resposta;
}

QString DialogosRoteirizados::AbrirArquivo(const QString& titulo, const QString& filtro,
                                           const QString& pasta) {
    // Each call adds one entry to all three lists, so equal positions belong to the same dialog.
    titulosArquivo << titulo;
    filtrosArquivo << filtro;
    pastasArquivo << pasta;
    if (arquivosEscolhidos.empty()) return {};
    QString escolhido = arquivosEscolhidos.front();
    arquivosEscolhidos.pop_front();
    return escolhido;
}

QString DialogosRoteirizados::SalvarArquivo(const QString& titulo, const QString& filtro,
                                            const QString& caminhoSugerido) {
    // The suggested path is recorded in pastasArquivo.
    return AbrirArquivo(titulo, filtro, caminhoSugerido);
}

QString DialogosRoteirizados::PedirTexto(const QString& texto, const QString& titulo) {
    caixas.push_back({texto, IconeMensagem::Nenhum, titulo, true});
    if (textosDigitados.empty()) return {};
    QString digitado = textosDigitados.front();
    textosDigitados.pop_front();
    return digitado;
}

std::optional<int> DialogosRoteirizados::Escolher(const QString& texto, const QStringList& opcoes,
                                                  const QString& titulo) {
    caixas.push_back({texto, IconeMensagem::Nenhum, titulo, true});
    opcoesMostradas << opcoes;
    if (escolhas.empty()) return std::nullopt;
    // A queued answer may itself be nullopt, which scripts a dismissed dialog between answered
    // ones.
    const std::optional<int> escolha = escolhas.front();
    escolhas.pop_front();
    return escolha;
}

QString DialogosRoteirizados::EscolherPasta(const QString& titulo, const QString& pasta) {
    // The empty filter is recorded too and keeps the three lists in step.
    return AbrirArquivo(titulo, {}, pasta);
}

void DialogosRoteirizados::AbrirNoSistema(const QString& enderecoOuArquivo,
                                          std::function<void()> seFalhar) {
    abertosNoSistema << enderecoOuArquivo;
    // Calling an empty std::function would throw, hence the second check.
    if (aberturasFalham && seFalhar) seFalhar();
}

void DialogosRoteirizados::EncerrarPrograma() {
    // Set before the throw, so it holds even if the exception is caught on its way.
    encerrado = true;
    throw ProgramaEncerrado{};
}

}  // namespace panelora::teste
