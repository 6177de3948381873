/*
 * Picks the folder, runs one synchronisation and reports it: notices and errors line by line on
 * `erros`, the totals on `saida`.
 */
#include "cli/ComandoSincronizar.h"

#include "cli/ComandosCli.h"
#include "sincronia/SincroniaPasta.h"

#include <QDateTime>

namespace panelora {

int ComandoSincronizar(LivroReceitas& livro, const QString& pasta, Progresso& progresso,
                       QTextStream& saida, QTextStream& erros) {
    // A folder given on the command line wins over the remembered one. With neither, the command
    // stops with the usage status before any sync object exists.
    const QString escolhida = pasta.isEmpty() ? PastaSincroniaLembrada(livro) : pasta;
    if (escolhida.isEmpty()) {
        erros << QStringLiteral("Falta a pasta: este livro ainda não foi sincronizado.\n");
        return kSaidaUsoErrado;
    }
    SincroniaPasta sincronia(livro, escolhida, QDateTime::currentDateTime());
    const ResultadoSincronia& resultado = sincronia.Sincronizar(&progresso);
    // Notices come before errors, and each is copied so its line breaks can be replaced in place.
    // Only errors decide the exit status; notices alone still end in success.
    for (const QStringList* linhas : {&resultado.avisos, &resultado.erros})
        for (QString linha : *linhas)
            erros << linha.replace(u'\n', u' ').replace(u'\r', u' ') << u'\n';
    saida << TextoResultadoSincronia(resultado) << u'\n';
    return resultado.erros.isEmpty() ? kSaidaSucesso : kSaidaFalha;
}

}  // namespace panelora
