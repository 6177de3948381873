#include "backup/RestauracaoBackup.h"
#include "cli/ComandosBackup.h"
#include "cli/ComandosCli.h"
#include "livro/Progresso.h"

#include <QFileInfo>

namespace panelora {
namespace {

int Falhar(QTextStream& erros, const QString& mensagem) {
    erros << mensagem << u'\n';
    return kSaidaFalha;
}

// Yes only when asked for; an empty answer or the end of the input is the default, No.
bool Confirmar(QTextStream& entrada, QTextStream& erros) {
    erros << QStringLiteral("Você Confirma Restauração da Cópia de Segurança? [s/N] ") << Qt::flush;
    const QString resposta = entrada.readLine().trimmed().toLower();
    return resposta == u"s" || resposta == u"sim";
}

}  // namespace

int ComandoRestaurar(const QString& pastaPrograma, const QString& arquivo, bool sim,
                     Progresso& progresso, QTextStream& entrada, QTextStream& saida,
                     QTextStream& erros) {
    if (!QFileInfo(arquivo).isFile())
        return Falhar(erros, QStringLiteral("Arquivo de Cópia de Segurança Não Localizado!"));
    RestauracaoBackup restauracao(pastaPrograma);
    switch (restauracao.Preparar(QFileInfo(arquivo).absoluteFilePath())) {
        case Preparo::Pronto:
            break;
        case Preparo::Invalido:
            return Falhar(erros, QStringLiteral("Arquivo de Cópia de Segurança Inválida!"));
        case Preparo::Indisponivel:
            return Falhar(erros, QStringLiteral("Unidade/Diretório Indisponível no Momento!"));
    }
    if (!sim && !Confirmar(entrada, erros))
        return Falhar(erros, QStringLiteral("Restauração cancelada."));
    if (!restauracao.Aplicar(progresso)) {
        progresso.Concluir();
        return Falhar(erros, QStringLiteral("Unidade/Diretório Indisponível no Momento!"));
    }
    progresso.Concluir();
    saida << QStringLiteral("Restauração da Cópia de Segurança Realizada com Sucesso!\n");
    return kSaidaSucesso;
}

}  // namespace panelora
