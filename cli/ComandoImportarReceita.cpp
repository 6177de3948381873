#include "cli/ComandoImportarReceita.h"

#include "cli/ComandosCli.h"
#include "formatos/ExportacaoPasta.h"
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
                           const QString& codificacao,
                           const std::function<bool(const QString&)>& aceitarDuplicada,
                           QTextStream& saida, QTextStream& erros) {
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
        for (const ReceitaWeb& receita : lida.receitas)
            for (const QString& aviso : receita.avisos)
                erros << entrada << QStringLiteral(": ") << UmaLinha(aviso) << u'\n';
        // The names are read under the write lock, as the package import reads them.
        std::vector<QString> nomes;
        int duplicadas = 0;
        const auto escolher = [&] {
            QSet<QString> guardados = NomesGuardados(livro);
            std::vector<ReceitaNova> novas;
            for (ReceitaWeb& receita : lida.receitas) {
                const QString chave = NomeComparavel(receita.receita.nome.trimmed());
                if (guardados.contains(chave) &&
                    !aceitarDuplicada(receita.receita.nome.trimmed())) {
                    ++duplicadas;
                    continue;
                }
                guardados.insert(chave);
                nomes.push_back(receita.receita.nome.trimmed());
                // No picture, no work for the pool that stages them.
                std::function<QByteArray()> figura;
                if (!receita.figura.isEmpty())
                    figura = [bytes = std::move(receita.figura)] { return bytes; };
                novas.push_back({std::move(receita.receita), std::move(figura)});
            }
            return novas;
        };
        const std::vector<qint64> ids = InserirEscolhidas(livro, escolher, QDate::currentDate());
        for (size_t i = 0; i < ids.size(); ++i)
            saida << ids[i] << u'\t' << UmaLinha(nomes[i]) << u'\n';
        saida.flush();
        if (duplicadas > 0)
            erros << entrada
                  << QStringLiteral(
                         ": %1 receita(s) cadastrada(s), %2 já cadastrada(s) deixada(s) de fora")
                         .arg(ids.size())
                         .arg(duplicadas)
                  << u'\n';
    }
    return status;
}

int ComandoExportarPasta(LivroReceitas& livro, const QString& pasta, const std::vector<qint64>& ids,
                         QTextStream& saida, QTextStream& erros) {
    const ResultadoExportacaoPasta resultado =
        ExportarPasta(livro, pasta, ids, QDateTime::currentDateTime());
    for (const QString& erro : resultado.erros) erros << UmaLinha(erro) << u'\n';
    saida << QStringLiteral("%1 receitas gravadas, %2 sem alteração, %3 pastas removidas\n")
                 .arg(resultado.gravadas)
                 .arg(resultado.iguais)
                 .arg(resultado.removidas);
    return resultado.erros.isEmpty() ? kSaidaSucesso : kSaidaFalha;
}

}  // namespace panelora
