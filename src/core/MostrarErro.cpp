#include "core/MostrarErro.h"

#include "core/Ampulheta.h"

#include <cstdio>
#include <cstdlib>

namespace panelora {

QString TextoErroSistema(int numero, const QString& descricao) {
    return QStringLiteral("Erro no Sistema !\r\nErro nº %1\r\n%2").arg(numero).arg(descricao);
}

void MostrarErro(Dialogos& dialogos, int numero, const QString& descricao) {
    RestaurarPonteiro();
    const QString texto = TextoErroSistema(numero, descricao);
    // The reason also reaches a terminal or a log, where no window shows or nobody sees it.
    const QString linhas = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fputs((linhas + u'\n').toLocal8Bit().constData(), stderr);
    dialogos.Mensagem(texto, IconeMensagem::Critico, QStringLiteral("Panelora"));
    dialogos.EncerrarPorErro();
    std::abort();  // a seam that returns from EncerrarPorErro is broken
}

void ExecutarProtegido(Dialogos& dialogos, const std::function<void()>& corpo) {
    try {
        corpo();
    } catch (const ErroBanco& erro) {
        MostrarErro(dialogos, erro.numero(), erro.descricao());
    }
}

}  // namespace panelora
