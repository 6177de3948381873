#include "cli/ComandoImportarReceita.h"

#include "cli/ComandosCli.h"
#include "formatos/LeitorMealMaster.h"
#include "livro/LivroPacotes.h"
#include "web/LeitorReceitasWeb.h"

#include <QEventLoop>
#include <QFile>

#include <optional>

namespace panelora {
namespace {

// A MealMaster file's recipes, or absent for a file in no such form.
std::optional<EntradaLida> LerMealMaster(const QString& entrada, const QString& codificacao) {
    QFile arquivo(entrada);
    if (EhEnderecoWeb(entrada) || !arquivo.open(QIODevice::ReadOnly) ||
        !PareceMealMaster(arquivo.peek(16 * 1024)))
        return std::nullopt;
    ReceitasMealMaster lidas = panelora::LerMealMaster(arquivo, codificacao);
    EntradaLida lida;
    for (Receita& receita : lidas.receitas) lida.receitas.push_back({std::move(receita), {}, {}});
    if (!lida.receitas.empty() && !lidas.avisos.isEmpty())
        lida.receitas.front().avisos = lidas.avisos;
    else if (lida.receitas.empty() && !lidas.avisos.isEmpty())
        lida.erro = lidas.avisos.join(u' ');
    return lida;
}

EntradaLida LerEntrada(LeitorReceitasWeb& leitor, const QString& entrada,
                       const QString& codificacao) {
    if (std::optional<EntradaLida> mealMaster = LerMealMaster(entrada, codificacao))
        return std::move(*mealMaster);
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
