/*
 * Runs each print job through one shared sequence: choose the printer, draw under the busy mark,
 * then report the outcome. The three public methods differ only in the drawing function they hand
 * over and in whether progress and servings apply. They share one print controller, created on
 * first use and kept, so later jobs find the earlier choice.
 */
#include "mainwindow/ImpressaoJanela.h"

#include "core/MostrarErro.h"
#include "render/ControleImpressao.h"
#include "render/DesenhoParalelo.h"
#include "render/ImpressaoListaCompras.h"
#include "render/ImpressaoReceita.h"
#include "render/LoteImpressao.h"

namespace panelora {

ImpressaoJanela::ImpressaoJanela(ContextoTela& contexto, QString enderecoSite, QWidget* janela)
    : contexto_(contexto), enderecoSite_(std::move(enderecoSite)), janela_(janela) {}

// Defined here, where ControleImpressao is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
ImpressaoJanela::~ImpressaoJanela() = default;

ControleImpressao& ImpressaoJanela::Controle() {
    if (!controle_) controle_ = std::make_unique<ControleImpressao>(contexto_.dialogos, janela_);
    return *controle_;
}

void ImpressaoJanela::ImprimirDocumento(const QString& texto, int passos, bool comPorcoes,
                                        const std::function<void(DesenhoParalelo&)>& documento) {
    Dialogos& dialogos = contexto_.dialogos;
    // Leaving the options window without a choice ends the job with no message.
    if (!Controle().EscolherImpressora(comPorcoes)) return;
    bool gravado = true;
    {
        // The block ends the busy mark before a message box opens below.
        const MarcaOcupado ocupado(contexto_.processamento);
        // The copies are known only after the options window. Twelve recipes with two copies to
        // draw make 24 steps; with zero `passos` no progress is started.
        if (passos > 0) contexto_.progresso.Iniciar(texto, passos * Controle().CopiasDesenhadas());
        ExecutarProtegido(dialogos,
                          [&] { gravado = Controle().Imprimir(documento, contexto_.progresso); });
        contexto_.progresso.Concluir();
    }
    if (!gravado)
        return dialogos.Mensagem(QStringLiteral("Não foi Possível Gravar o Arquivo PDF!"),
                                 IconeMensagem::Critico);
    dialogos.Mensagem(QStringLiteral("Documento Impresso com Sucesso"), IconeMensagem::Nenhum);
}

void ImpressaoJanela::ImprimirReceitas(const QString& texto, const std::vector<qint64>& ids) {
    ImprimirDocumento(texto, static_cast<int>(ids.size()), true, [&](DesenhoParalelo& trabalho) {
        // Handed over once the options window has given its servings.
        const DadosLote dados{enderecoSite_, contexto_.separadorDecimal, Controle().Escala()};
        // The namespace is spelled out because the plain name would find this class's own method.
        panelora::ImprimirReceitas(trabalho, contexto_.livro, ids, dados);
    });
}

void ImpressaoJanela::ImprimirReceita(const ReceitaImpressa& receita) {
    // Copied into the piece: it is drawn on the printing thread.
    ImprimirDocumento({}, 0, false, [&](DesenhoParalelo& trabalho) {
        // The address is copied too, so the piece does not reach back into this object from the
        // other thread.
        trabalho.Desenhar([receita, enderecoSite = enderecoSite_](SuperficieDesenho& superficie) {
            panelora::ImprimirReceita(superficie, receita, enderecoSite);
        });
    });
}

void ImpressaoJanela::ImprimirListaCompras(const QString& texto) {
    ImprimirDocumento({}, 0, false, [&](DesenhoParalelo& trabalho) {
        // The text is captured by value for the same reason as the recipe above.
        trabalho.Desenhar([texto](SuperficieDesenho& superficie) {
            panelora::ImprimirListaCompras(superficie, texto);
        });
    });
}

}  // namespace panelora
