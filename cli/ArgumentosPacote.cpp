/*
 * Reads what follows exportar and importar, starting at the package file both need. It returns how
 * many arguments were used, so that the caller can name the first surplus one.
 */
#include "cli/ArgumentosPacote.h"

#include <algorithm>

namespace panelora {

qsizetype LerArgumentosPacote(ArgumentosCli& lidos, const QString& comando,
                              const QStringList& argumentos, qsizetype i) {
    const bool exportar = comando == u"exportar";
    lidos.comando = exportar ? ComandoCli::Exportar : ComandoCli::Importar;
    if (i == argumentos.size()) {
        lidos.erroUso = QStringLiteral("Falta o arquivo do pacote.");
        return 0;
    }
    lidos.arquivo = argumentos[i];
    QStringList resto = argumentos.sliced(i + 1);
    if (exportar) {
        // --email is recognised just here, directly after the file. Later on it would be read as a
        // recipe number and refused.
        if (!resto.isEmpty() && resto.front() == u"--email") {
            if (resto.size() < 2 || resto[1].isEmpty()) {
                lidos.erroUso = QStringLiteral("Falta o arquivo da mensagem de --email.");
                return 0;
            }
            lidos.email = resto[1];
            resto.remove(0, 2);
        }
        const qsizetype opcoes = lidos.email.isEmpty() ? 0 : 2;
        if (resto.isEmpty()) return 1 + opcoes;
        // Created once there is at least one number, so an absent list keeps meaning that none
        // were named.
        lidos.ids.emplace();
        for (const QString& texto : resto) {
            // Digits only: toLongLong alone would take a sign and spaces too.
            bool ok = !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) {
                return c >= u'0' && c <= u'9';
            });
            const qint64 id = ok ? texto.toLongLong(&ok) : 0;
            if (!ok) {
                lidos.erroUso = QStringLiteral("Número de receita inválido: ") + texto;
                return 0;
            }
            lidos.ids->push_back(id);
        }
        return 1 + opcoes + resto.size();
    }
    if (resto.isEmpty()) return 1;
    QString valor;
    qsizetype tomados = 2;
    // With no value after it, --duplicadas matches neither form, and the count of 1 leaves it for
    // the caller to report as surplus.
    if (resto.front() == u"--duplicadas" && resto.size() > 1) {
        valor = resto[1];
        tomados = 3;
    } else if (resto.front().startsWith(u"--duplicadas=")) {
        // "--duplicadas=" has 13 characters. This form is one word, so tomados stays at 2 with the
        // file.
        valor = resto.front().sliced(13);
    } else {
        return 1;
    }
    if (valor != u"sim" && valor != u"nao") {
        lidos.erroUso = QStringLiteral("--duplicadas aceita sim ou nao.");
        return 0;
    }
    lidos.duplicadas = valor == u"sim";
    return tomados;
}

}  // namespace panelora
