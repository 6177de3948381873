/*
 * Turns a database exception from a write into a message box and a false result; other exceptions
 * pass through to the caller.
 */
#include "core/GravacaoProtegida.h"

#include "core/Ampulheta.h"
#include "core/MostrarErro.h"
#include "livro/ErroBanco.h"

namespace panelora {

bool ExecutarGravacao(Dialogos& dialogos, const std::function<void()>& gravacao) {
    try {
        gravacao();
        return true;
    } catch (const ErroBanco& erro) {
        // The throw can skip ComConexao's closing busy notice, so the pointer is restored before
        // the box opens.
        RestaurarPonteiro();
        dialogos.Mensagem(TextoErroSistema(erro.numero(), erro.descricao()), IconeMensagem::Critico,
                          QStringLiteral("Panelora"));
        return false;
    }
}

}  // namespace panelora
