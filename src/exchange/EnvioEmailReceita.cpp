#include "exchange/EnvioEmailReceita.h"

#include "core/Ampulheta.h"
#include "core/MostrarErro.h"
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroFigura.h"
#include "exchange/ArquivoEmail.h"
#include "exchange/EmailReceita.h"

#include <cmath>

namespace panelora {
namespace {

// A picture chosen and not saved yet is its own file; else the recipe's stored one.
QString CaminhoFiguraEmail(ContextoTela& contexto, const Receita& receita,
                           const EstadoFigura& figura) {
    switch (figura.tipo()) {
        case EstadoFigura::Tipo::Nenhuma:
            return {};
        case EstadoFigura::Tipo::Arquivo:
            return figura.caminho();
        case EstadoFigura::Tipo::Guardada:
            break;
    }
    if (!receita.id) return {};
    QString caminho;
    ExecutarProtegido(contexto.dialogos, [&] {
        caminho = contexto.livro.CaminhoFigura(contexto.livro.PegarNomeArquivo(*receita.id));
    });
    return caminho;
}

}  // namespace

void imgEmail_Click(ContextoTela& contexto, const PainelDetalheReceita* detalhe) {
    Dialogos& dialogos = contexto.dialogos;
    if (!detalhe)
        return dialogos.Mensagem(
            QStringLiteral("Necessário estar na Tela de Dados de uma Receita para o Envio!"),
            IconeMensagem::Critico);
    const Receita receita = detalhe->ReceitaDosCampos();
    if (std::trunc(receita.tipo.value_or(0)) >= 3)
        return dialogos.Mensagem(QStringLiteral("Esta Receita não pode ser Enviada por Email!"),
                                 IconeMensagem::Informacao);
    MostrarAmpulheta();
    const QString figura =
        CaminhoFiguraEmail(contexto, receita, detalhe->fraFigura()->EstadoFigura());
    const QString caminho = contexto.pastaAplicacao() + QString::fromUtf16(kArquivoEmailReceita);
    const bool gravado =
        GravarArquivoEmailReceita(caminho, receita, contexto.separadorDecimal, figura);
    EsconderAmpulheta();
    if (!gravado) return dialogos.Mensagem(TextoFalhaEmail(caminho), IconeMensagem::Critico);
    dialogos.AbrirNoSistema(caminho);
}

}  // namespace panelora
