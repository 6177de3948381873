/*
 * Turns the list's selection into a package file and passes its path and names on. The list must
 * be the current screen and the selection must yield a recipe before anything is written.
 */
#include "exchange/EnvioPacote.h"

#include "core/Ampulheta.h"
#include "core/MostrarErro.h"
#include "exchange/ExportacaoPacote.h"

#include <QCoreApplication>

namespace panelora {

EnvioPacote::EnvioPacote(ContextoTela& contexto, ListaParaPacote lista, ContinuacaoPacote continuar)
    : contexto_(contexto), lista_(std::move(lista)), continuar_(std::move(continuar)) {}

void EnvioPacote::imgTransmit_Click() {
    Dialogos& dialogos = contexto_.dialogos;
    if (!lista_.atual()) {
        lista_.mostrar();
        return dialogos.Mensagem(QStringLiteral("Faça a Seleção das Receitas que Deseja Enviar, "
                                                "pela Lista de Receitas Cadastradas!"),
                                 IconeMensagem::Critico);
    }
    ExecutarProtegido(dialogos, [&] {
        const EscolhaPacote escolha{lista_.selecionadas(), FiltroTipo::Enviaveis};
        // Counted through the same choice that GerarPacote gets, so a selection whose recipes are
        // all filtered out stops here like an empty one.
        if (ContarPacote(contexto_.livro, escolha) == 0)
            return dialogos.Mensagem(
                QStringLiteral("Selecione pelo menos 1 (uma) Receita para criar o Pacote!"),
                IconeMensagem::Informacao);
        // Lives until the lambda ends, so it also covers the continuation.
        const MarcaOcupado ocupado(contexto_.processamento);
        MostrarAmpulheta();
        Progresso& progresso = contexto_.progresso;
        const QString caminho = contexto_.PastaAplicacao() + QString::fromUtf16(kNomePacote);
        const PacoteGerado pacote = GerarPacote(contexto_.livro, escolha, caminho, &progresso);
        EsconderAmpulheta();
        if (!pacote.gerado) {
            progresso.Concluir();
            return dialogos.Mensagem(QStringLiteral("Não foi Possível Gerar o Pacote de Receitas!"),
                                     IconeMensagem::Critico);
        }
        // The continuation closes the progress itself; Concluir below serves only when none was
        // given. The names come from the same choice, so they match the package's recipes.
        if (continuar_) return continuar_(caminho, NomesDoPacote(contexto_.livro, escolha));
        progresso.Concluir();
    });
}

}  // namespace panelora
