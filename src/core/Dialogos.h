#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <functional>

namespace panelora {

enum class IconeMensagem { Nenhum, Exclamacao, Critico, Informacao };

enum class Resposta { Sim, Nao, Cancelar };

inline constexpr char16_t kTituloMensagens[] = u"Panelora 2005";

// The one way the program talks to the user through boxes and system dialogs, and ends
// itself. Production shows Qt dialogs; tests script the answers.
class Dialogos {
  public:
    virtual ~Dialogos() = default;

    virtual void Mensagem(const QString& texto, IconeMensagem icone,
                          const QString& titulo = QString::fromUtf16(kTituloMensagens)) = 0;
    // Yes/No with the question icon, No the default; true for Yes.
    virtual bool Perguntar(const QString& texto,
                           const QString& titulo = QString::fromUtf16(kTituloMensagens)) = 0;
    // The same with Yes the default; where a double only scripts answers, it may ask as
    // Perguntar does.
    virtual bool PerguntarSimPadrao(const QString& texto,
                                    const QString& titulo = QString::fromUtf16(kTituloMensagens)) {
        return Perguntar(texto, titulo);
    }
    // Sim / Não / Cancelar with the question icon, Sim the default; closing the box cancels.
    virtual Resposta PerguntarSimNaoCancelar(
        const QString& texto, const QString& titulo = QString::fromUtf16(kTituloMensagens)) = 0;
    // Filters in the "Descrição|*.a;*.b" form. Empty when cancelled.
    virtual QString AbrirArquivo(const QString& titulo, const QString& filtro,
                                 const QString& pasta) = 0;
    virtual QString SalvarArquivo(const QString& titulo, const QString& filtro,
                                  const QString& caminhoSugerido) = 0;
    // A line the user types; empty when cancelled.
    virtual QString PedirTexto(const QString& texto,
                               const QString& titulo = QString::fromUtf16(kTituloMensagens)) {
        (void)texto, (void)titulo;
        return {};
    }
    // One of `opcoes`, by its position; absent when cancelled.
    virtual std::optional<int> Escolher(
        const QString& texto, const QStringList& opcoes,
        const QString& titulo = QString::fromUtf16(kTituloMensagens)) {
        (void)texto, (void)opcoes, (void)titulo;
        return std::nullopt;
    }
    // An existing folder, starting in `pasta`. Empty when cancelled.
    virtual QString EscolherPasta(const QString& titulo, const QString& pasta) = 0;
    // A web address or a file, opened with the system's default action; does not wait.
    // `seFalhar` runs later, on the main thread, when the system had no way to open it.
    virtual void AbrirNoSistema(const QString& enderecoOuArquivo,
                                std::function<void()> seFalhar = {}) = 0;
    [[noreturn]] virtual void EncerrarPrograma() = 0;
    // The end after a fatal error, which whoever started the program can tell from a
    // chosen exit.
    [[noreturn]] virtual void EncerrarPorErro() = 0;
};

}  // namespace panelora
