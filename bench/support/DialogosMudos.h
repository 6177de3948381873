#pragma once

#include "core/Dialogos.h"
#include "support/Medicao.h"

#include <QString>

namespace panelora::bench {

// The program's boxes in a benchmark: a message or an end means the measured path went
// wrong, so the benchmark stops with its text.
class DialogosMudos : public Dialogos {
  public:
    void Mensagem(const QString& texto, IconeMensagem, const QString&) override { Falhar(texto); }
    bool Perguntar(const QString&, const QString&) override { return false; }
    Resposta PerguntarSimNaoCancelar(const QString&, const QString&) override {
        return Resposta::Cancelar;
    }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    void AbrirNoSistema(const QString&, std::function<void()>) override {}
    [[noreturn]] void EncerrarPrograma() override { Falhar(QStringLiteral("the program ended")); }
    [[noreturn]] void EncerrarPorErro() override { Falhar(QStringLiteral("a fatal error")); }
};

}  // namespace panelora::bench
