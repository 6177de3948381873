/*
 * Hands a saved message to the system to open, and passes along a callback that asks whether to
 * open the message's folder instead.
 */
#include "exchange/AberturaEmail.h"

#include <QDir>
#include <QFileInfo>

namespace panelora {

QString TextoMensagemNaoAberta(const QString& caminho) {
    return QStringLiteral(
               "Não foi possível abrir a mensagem em um programa de e-mail.\r\n\r\n"
               "A mensagem está gravada em:\r\n%1\r\n\r\n"
               "Deseja abrir a pasta onde ela está?")
        .arg(QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath()));
}

void AbrirMensagemEmail(Dialogos& dialogos, const QString& caminho) {
    // The path is captured by copy, so the callback does not depend on the caller's string;
    // `dialogos` is held by reference and must still exist when it runs.
    dialogos.AbrirNoSistema(caminho, [&dialogos, caminho] {
        if (dialogos.PerguntarSimPadrao(TextoMensagemNaoAberta(caminho)))
            dialogos.AbrirNoSistema(QFileInfo(caminho).absolutePath());
    });
}

}  // namespace panelora
