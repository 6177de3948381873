#include "core/MostrarErro.h"

#include "core/Ampulheta.h"

#include <cstdlib>

namespace panelora {

QString TextoErroSistema(int numero, const QString& descricao) {
    return QStringLiteral("Erro no Sistema !\r\nErro nº %1\r\n%2").arg(numero).arg(descricao);
}

void MostrarErro(Dialogos& dialogos, int numero, const QString& descricao) {
    RestaurarPonteiro();
    dialogos.Mensagem(TextoErroSistema(numero, descricao), IconeMensagem::Critico,
                      QStringLiteral("Panelora"));
    dialogos.EncerrarPrograma();
    std::abort();  // a seam that returns from EncerrarPrograma is broken
}

void ExecutarProtegido(Dialogos& dialogos, const std::function<void()>& corpo) {
    try {
        corpo();
    } catch (const ErroBanco& erro) {
        MostrarErro(dialogos, erro.numero(), erro.descricao());
    }
}

}  // namespace panelora
