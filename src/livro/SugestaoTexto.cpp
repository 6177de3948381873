/*
 * Proposes a corrected search text. Each word is looked up in the index on its own, and one
 * without matches is replaced by the closest term of the index's vocabulary, measured by edit
 * distance. The new text is returned only after a search for all its words together has found
 * something.
 */
#include "livro/SugestaoTexto.h"

#include "livro/ConsultaCriterios.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace panelora {
namespace {

// Short words are near too many others: "sal" would suggest "mel".
int DistanciaAceita(const QString& palavra) {
    return palavra.size() <= 4 ? 1 : 2;
}

bool Encontra(BancoDados& banco, const QStringList& palavras) {
    return !banco
                .AbrirRecordset(QStringLiteral("Select 1 From IndiceTexto Where IndiceTexto "
                                               "Match ? Limit 1"),
                                {ExpressaoTexto(palavras)})
                .Eof();
}

struct Vizinha {
    QString palavra;
    int distancia;
    qint64 receitas;
};

QString MaisProxima(BancoDados& banco, const QString& palavra) {
    const int limite = DistanciaAceita(palavra);
    // Starts one past the limit, so a term within it replaces this at once.
    Vizinha melhor{{}, limite + 1, 0};
    // Each letter of difference in length costs at least one edit, so other lengths need not be
    // read: for a word of 6 letters and a limit of 2, terms of 4 to 8.
    banco.Percorrer(QStringLiteral("Select term, doc From VocabularioTexto Where length(term) "
                                   "Between ? And ?"),
                    {palavra.size() - limite, palavra.size() + limite}, [&](LinhaUtf8 linha) {
                        const QString termo = QString::fromUtf8(
                            linha[0].data(), static_cast<qsizetype>(linha[0].size()));
                        const int distancia = DistanciaPalavras(palavra, termo, limite);
                        const qint64 receitas = std::stoll(std::string(linha[1]));
                        // At equal distance, the term found in more recipes wins.
                        if (distancia < melhor.distancia ||
                            (distancia == melhor.distancia && receitas > melhor.receitas))
                            melhor = {termo, distancia, receitas};
                    });
    // A term too far away also measures `limite` + 1 and can win the tie with the starting value,
    // so the distance is checked again here.
    return melhor.distancia <= limite ? melhor.palavra : QString();
}

}  // namespace

int DistanciaPalavras(QStringView a, QStringView b, int limite) {
    if (std::abs(a.size() - b.size()) > limite) return limite + 1;
    // Only two rows of the edit table are kept. `anterior[j]` is the cost of turning the letters
    // of `a` read so far into the first j of `b`; before any letter, that is j additions.
    std::vector<int> anterior(static_cast<size_t>(b.size()) + 1);
    std::iota(anterior.begin(), anterior.end(), 0);
    std::vector<int> atual(anterior.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        atual[0] = static_cast<int>(i) + 1;
        int menor = atual[0];
        for (qsizetype j = 0; j < b.size(); ++j) {
            const auto k = static_cast<size_t>(j);
            atual[k + 1] =
                std::min({anterior[k + 1] + 1, atual[k] + 1, anterior[k] + (a[i] == b[j] ? 0 : 1)});
            menor = std::min(menor, atual[k + 1]);
        }
        // Later rows never fall below this row's minimum, so the answer is already past the limit.
        // "sal" and "mel" with a limit of 1 stop at the second letter, where the row is 2, 2, 2,
        // 3.
        if (menor > limite) return limite + 1;
        std::swap(anterior, atual);
    }
    return std::min(anterior.back(), limite + 1);
}

QString SugerirTexto(BancoDados& banco, const QString& texto) {
    QStringList palavras = PalavrasTexto(texto);
    if (palavras.isEmpty()) return {};
    // The vocabulary table lives on the connection, so every read here shares one.
    const Transacao conexao(banco);
    banco.ExecutarSQL(QStringLiteral(
        "Create Virtual Table If Not Exists temp.VocabularioTexto Using fts5vocab(main, "
        "IndiceTexto, row)"));
    bool trocou = false;
    for (QString& palavra : palavras) {
        if (Encontra(banco, {palavra})) continue;
        const QString vizinha = MaisProxima(banco, palavra);
        if (vizinha.isEmpty()) return {};
        palavra = vizinha;
        trocou = true;
    }
    // Words that each occur somewhere may not occur together, so the whole text is tried before it
    // is offered.
    if (!trocou || !Encontra(banco, palavras)) return {};
    return palavras.join(u' ');
}

}  // namespace panelora
