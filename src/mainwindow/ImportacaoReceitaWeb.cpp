/*
 * Runs one recipe import at a time: asks for an address or path if none is given, lets the reader
 * load it, then shows an error, takes the only recipe or asks which one. ReceitaLida carries the
 * chosen recipe and the path of its picture in a temporary file. Concluida follows each finished
 * read, whether or not a recipe came out of it.
 */
#include "mainwindow/ImportacaoReceitaWeb.h"

#include <QDir>
#include <QStringList>

namespace panelora {

ImportacaoReceitaWeb::ImportacaoReceitaWeb(Dialogos& dialogos, QString pastaAplicacao, QObject* pai)
    : QObject(pai), dialogos_(dialogos), pastaAplicacao_(std::move(pastaAplicacao)) {}

void ImportacaoReceitaWeb::Importar(QString entrada) {
    if (emCurso_) return;
    if (entrada.trimmed().isEmpty())
        entrada = dialogos_.PedirTexto(
            QStringLiteral("Endereço da página da receita (http ou https) ou caminho do arquivo "
                           "salvo:"));
    // A cancelled or blank prompt ends here, without Concluida.
    if (entrada.trimmed().isEmpty()) return;
    emCurso_ = true;
    leitor_.Ler(entrada.trimmed(), [this](EntradaLida lida) { Receber(std::move(lida)); });
}

void ImportacaoReceitaWeb::Receber(EntradaLida entrada) {
    // Cleared before the dialogs and signals, so a new import can start while they are handled.
    emCurso_ = false;
    std::optional<int> escolhida;
    if (!entrada.erro.isEmpty()) {
        dialogos_.Mensagem(entrada.erro, IconeMensagem::Critico);
    } else if (entrada.receitas.empty()) {
        dialogos_.Mensagem(QStringLiteral("Nenhuma receita encontrada nesta página."),
                           IconeMensagem::Informacao);
    } else if (entrada.receitas.size() == 1) {
        escolhida = 0;
    } else {
        QStringList nomes;
        for (const ReceitaWeb& receita : entrada.receitas) nomes << receita.receita.nome;
        escolhida = dialogos_.Escolher(
            QStringLiteral("Esta página tem %1 receitas. Qual delas?").arg(nomes.size()), nomes);
    }
    // No choice, or an index outside the list, skips the recipe but still reaches Concluida.
    if (escolhida && *escolhida >= 0 && size_t(*escolhida) < entrada.receitas.size()) {
        const ReceitaWeb& receita = entrada.receitas[size_t(*escolhida)];
        if (!receita.avisos.isEmpty())
            dialogos_.Mensagem(receita.avisos.join(u'\n'), IconeMensagem::Informacao);
        Q_EMIT ReceitaLida(receita.receita, GuardarFigura(receita.figura));
    }
    Q_EMIT Concluida();
}

QString ImportacaoReceitaWeb::GuardarFigura(const QByteArray& figura) {
    figura_.reset();
    if (figura.isEmpty()) return {};
    // Joined without a separator, so pastaAplicacao_ must end in one.
    const QString pasta = pastaAplicacao_ + QStringLiteral("temporario");
    QDir().mkpath(pasta);
    // Removed with the next recipe or the window; the editor copies it when it saves.
    figura_ = std::make_unique<QTemporaryFile>(pasta + QStringLiteral("/figura-web-XXXXXX.img"));
    // The file stays open, so the flush is what lets others read the whole picture by its name.
    if (!figura_->open() || figura_->write(figura) != figura.size() || !figura_->flush()) {
        figura_.reset();
        return {};
    }
    return figura_->fileName();
}

}  // namespace panelora
