/*
 * Computes the hashes by which the sync notices that a stored recipe changed. LerLinhasLivro first
 * hashes each recipe's own columns, then starts a second hash from that result and adds the
 * ingredient lines, so a change in either shows. HashLivro joins the outcome with the picture's
 * hash, which the caller supplies.
 */
#include "sincronia/ConteudoLivro.h"

#include "sincronia/HashConteudo.h"

#include <QCryptographicHash>

namespace panelora {
namespace {

QByteArrayView Bytes(std::string_view texto) {
    return {texto.data(), static_cast<qsizetype>(texto.size())};
}

// Used together with Parametro: the placeholder and its value are both there or both absent. The
// leading space separates the clause from the table name before it.
QString Onde(std::optional<qint64> id) {
    return id ? QStringLiteral(" Where id_receitas = ?") : QString();
}

Parametros Parametro(std::optional<qint64> id) {
    return id ? Parametros{*id} : Parametros{};
}

}  // namespace

QHash<qint64, LinhasLivro> LerLinhasLivro(BancoDados& banco, std::optional<qint64> id) {
    QHash<qint64, LinhasLivro> linhas;
    QHash<qint64, QByteArray> colunas;
    banco.Percorrer(QStringLiteral("Select id_receitas, Figura, Nome, Data, Classificacao, Modo, "
                                   "Tipo, Origem, Porcoes, Preparo, Tipo_Calorias, Calorias, "
                                   "Observacao from Receitas") +
                        Onde(id),
                    Parametro(id), [&](LinhaUtf8 linha) {
                        QCryptographicHash hash(QCryptographicHash::Sha1);
                        // Starts at 2, Nome, passing over the id and the picture's name. Adding,
                        // removing or reordering the columns from there on changes every recipe's
                        // hash, and hashes remembered from before would no longer match.
                        for (size_t c = 2; c < linha.size(); ++c)
                            AcrescentarValor(hash, Bytes(linha[c]));
                        const qint64 receita = QByteArrayView(Bytes(linha[0])).toLongLong();
                        colunas.insert(receita, hash.result());
                        linhas.insert(receita, {{},
                                                QString::fromUtf8(Bytes(linha[2])),
                                                QString::fromUtf8(Bytes(linha[1]))});
                    });
    // Read in the order the index keeps them, each recipe's lines in a row.
    qint64 atual = -1;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Closes the recipe whose lines were just read; -1 means none is open yet. Lines whose recipe
    // has no row are dropped, and the reset keeps them out of the next hash.
    const auto concluir = [&] {
        if (atual < 0) return;
        if (auto receita = linhas.find(atual); receita != linhas.end())
            receita->hashLinhas = hash.result();
        hash.reset();
    };
    // The order is required: a recipe is closed when the id changes, so scattered lines would
    // overwrite its hash with that of the last group alone.
    banco.Percorrer(QStringLiteral("Select id_receitas, Quantidade, Unidade, Ingrediente from "
                                   "Ingredientes") +
                        Onde(id) + QStringLiteral(" Order By id_receitas, id_ingredientes"),
                    Parametro(id), [&](LinhaUtf8 linha) {
                        const qint64 receita = QByteArrayView(Bytes(linha[0])).toLongLong();
                        if (receita != atual) {
                            concluir();
                            atual = receita;
                            hash.addData(colunas.value(receita));
                        }
                        for (size_t c = 1; c < linha.size(); ++c)
                            AcrescentarValor(hash, Bytes(linha[c]));
                    });
    // No change of id follows the last recipe, so it is closed here.
    concluir();
    // A recipe without lines is its row alone.
    for (auto receita = linhas.begin(); receita != linhas.end(); ++receita)
        if (receita->hashLinhas.isEmpty())
            receita->hashLinhas =
                QCryptographicHash::hash(colunas.value(receita.key()), QCryptographicHash::Sha1);
    return linhas;
}

QByteArray HashLivro(const QByteArray& hashLinhas, const QByteArray& hashFigura) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    AcrescentarValor(hash, hashLinhas);
    AcrescentarValor(hash, hashFigura);
    return hash.result();
}

}  // namespace panelora
