/*
 * Writes the three kinds of e-mail message, recipe, shopping list and package, to a file at a
 * given path. Each public function wraps its own message writer in a lambda and hands it to one
 * shared routine, which opens, fills and confirms the file and returns a single success flag.
 */
#include "exchange/ArquivoEmail.h"

#include "exchange/EmailListaCompras.h"
#include "exchange/EmailPacote.h"
#include "exchange/EmailReceita.h"
#include "exchange/EnderecosEmail.h"
#include "livro/ArquivoTrabalho.h"

#include <QDir>

#include <functional>

namespace panelora {
namespace {

// The order matters: a file that did not open is never written to, and one whose writer failed is
// never confirmed.
bool GravarArquivo(const QString& caminho, const std::function<bool(QIODevice&)>& escrever) {
    ArquivoTrabalho arquivo(caminho);
    return arquivo.Aberto() && escrever(arquivo.Dispositivo()) && arquivo.Confirmar();
}

}  // namespace

bool GravarArquivoEmailReceita(const QString& caminho, const Receita& receita,
                               QChar separadorDecimal, const QString& caminhoFigura) {
    // Capturing by reference works because the lambda runs before GravarArquivo returns.
    return GravarArquivo(caminho, [&](QIODevice& destino) {
        return GravarEmailReceita(receita, separadorDecimal, caminhoFigura, EnderecosDaConstrucao(),
                                  destino);
    });
}

bool GravarArquivoEmailListaCompras(const QString& caminho, const QString& texto) {
    return GravarArquivo(
        caminho, [&](QIODevice& destino) { return GravarEmailListaCompras(texto, destino); });
}

bool GravarArquivoEmailPacote(const QString& caminho, const NomesPacote& nomesReceitas,
                              const QString& caminhoPacote) {
    return GravarArquivo(caminho, [&](QIODevice& destino) {
        return GravarEmailPacote(nomesReceitas, caminhoPacote, EnderecosDaConstrucao(), destino);
    });
}

// The path is shown with the system's own separators, on Windows backslashes.
QString TextoFalhaEmail(const QString& caminho) {
    return QStringLiteral("Não foi possível gravar a mensagem de e-mail %1!")
        .arg(QDir::toNativeSeparators(caminho));
}

}  // namespace panelora
