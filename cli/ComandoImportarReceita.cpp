#include "cli/ComandoImportarReceita.h"

#include "cli/ComandosCli.h"
#include "formatos/ImportacaoOutrosProgramas.h"
#include "livro/LivroPacotes.h"
#include "web/LeitorReceitasWeb.h"

#include <QEventLoop>

#include <optional>

namespace panelora {
namespace {

// Another program's recipes in the web reader's terms.
EntradaLida ComoEntrada(ReceitasImportadas importadas) {
    EntradaLida lida;
    lida.erro = importadas.erro;
    for (ReceitaImportada& receita : importadas.receitas)
        lida.receitas.push_back({std::move(receita.receita), std::move(receita.figura), {}});
    if (!lida.receitas.empty()) lida.receitas.front().avisos = importadas.avisos;
    return lida;
}

EntradaLida LerEntrada(LeitorReceitasWeb& leitor, const QString& entrada,
                       const QString& codificacao) {
    if (!EhEnderecoWeb(entrada))
        if (std::optional<ReceitasImportadas> outro = LerOutroPrograma(entrada, codificacao))
            return ComoEntrada(std::move(*outro));
    EntradaLida lida;
    QEventLoop laco;
    leitor.Ler(entrada, [&](EntradaLida resultado) {
        lida = std::move(resultado);
        laco.quit();
    });
    laco.exec();
    return lida;
}

QString UmaLinha(QString texto) {
    return texto.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
}

}  // namespace

int ComandoImportarReceita(LivroReceitas& livro, const QStringList& entradas,
                           const QString& codificacao, QTextStream& saida, QTextStream& erros) {
    LeitorReceitasWeb leitor;
    int status = kSaidaSucesso;
    for (const QString& entrada : entradas) {
        EntradaLida lida = LerEntrada(leitor, entrada, codificacao);
        if (lida.erro.isEmpty() && lida.receitas.empty())
            lida.erro = QStringLiteral("Nenhuma receita encontrada nesta página.");
        if (!lida.erro.isEmpty()) {
            erros << entrada << QStringLiteral(": ") << UmaLinha(lida.erro) << u'\n';
            status = kSaidaFalha;
            continue;
        }
        std::vector<ReceitaNova> novas;
        for (ReceitaWeb& receita : lida.receitas) {
            for (const QString& aviso : receita.avisos)
                erros << entrada << QStringLiteral(": ") << UmaLinha(aviso) << u'\n';
            novas.push_back({std::move(receita.receita),
                             [figura = std::move(receita.figura)] { return figura; }});
        }
        const std::vector<qint64> ids = InserirReceitas(livro, novas, QDate::currentDate());
        for (size_t i = 0; i < ids.size(); ++i)
            saida << ids[i] << u'\t' << UmaLinha(novas[i].receita.nome.trimmed()) << u'\n';
        saida.flush();
    }
    return status;
}

}  // namespace panelora
