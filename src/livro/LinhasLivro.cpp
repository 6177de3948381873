/*
 * Reduces each recipe to a SHA-1 of its stored values, for comparing recipes without their full
 * text. LerLinhasLivro first reads the recipe rows, opening one buffer and one result per id, then
 * appends the ingredient lines to those same buffers, so the two passes cannot swap places. The
 * hashes are taken only after both.
 */
#include "livro/LinhasLivro.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace panelora {
namespace {

QByteArrayView Bytes(std::string_view texto) {
    return {texto.data(), static_cast<qsizetype>(texto.size())};
}

// Goes together with Parametro: the placeholder is there exactly when a parameter is. The leading
// space separates it from the table name it is appended to.
QString Onde(std::optional<qint64> id) {
    return id ? QStringLiteral(" Where id_receitas = ?") : QString();
}

Parametros Parametro(std::optional<qint64> id) {
    return id ? Parametros{*id} : Parametros{};
}

}  // namespace

void AcrescentarValor(QByteArray& texto, QByteArrayView valor) {
    // The length goes ahead of the bytes, so "ab", "c" and "a", "bc" differ. Its fixed byte order
    // gives the same hash on any machine.
    const quint32 tamanho = qToLittleEndian(static_cast<quint32>(valor.size()));
    texto.append(reinterpret_cast<const char*>(&tamanho), sizeof tamanho);
    texto.append(valor);
}

QHash<qint64, LinhasLivro> LerLinhasLivro(BancoDados& banco, std::optional<qint64> id) {
    QHash<qint64, LinhasLivro> linhas;
    // Each recipe's values one after the other, hashed once at the end: a whole book is read
    // at every sync.
    QHash<qint64, QByteArray> valores;
    banco.Percorrer(QStringLiteral("Select id_receitas, Figura, Nome, Data, Classificacao, Modo, "
                                   "Tipo, Origem, Porcoes, Preparo, Tipo_Calorias, Calorias, "
                                   "Observacao from Receitas") +
                        Onde(id),
                    Parametro(id), [&](LinhaUtf8 linha) {
                        QByteArray texto;
                        // Follows the Select's column order, with id and Figura first so that they
                        // stay out. Moving or adding a column changes the hashes.
                        for (size_t c = 2; c < linha.size(); ++c)
                            AcrescentarValor(texto, Bytes(linha[c]));
                        const qint64 receita = QByteArrayView(Bytes(linha[0])).toLongLong();
                        valores.insert(receita, texto);
                        linhas.insert(receita, {{},
                                                QString::fromUtf8(Bytes(linha[2])),
                                                QString::fromUtf8(Bytes(linha[1]))});
                    });
    // In the table's order, which is each recipe's lines' order too: no sort, no index.
    QByteArray* atual = nullptr;
    qint64 idAtual = -1;
    banco.Percorrer(QStringLiteral("Select id_receitas, Quantidade, Unidade, Ingrediente from "
                                   "Ingredientes") +
                        Onde(id),
                    Parametro(id), [&](LinhaUtf8 linha) {
                        const qint64 receita = QByteArrayView(Bytes(linha[0])).toLongLong();
                        // Looks the buffer up only when the id changes. The pointer stays good
                        // because nothing is inserted into `valores` during this pass.
                        if (receita != idAtual) {
                            idAtual = receita;
                            const auto valor = valores.find(receita);
                            atual = valor == valores.end() ? nullptr : &*valor;
                        }
                        // A line whose recipe the first pass did not find is skipped.
                        if (!atual) return;
                        for (size_t c = 1; c < linha.size(); ++c)
                            AcrescentarValor(*atual, Bytes(linha[c]));
                    });
    // A recipe without ingredient lines still gets the hash of its own row.
    for (auto receita = linhas.begin(); receita != linhas.end(); ++receita)
        receita->hashLinhas =
            QCryptographicHash::hash(valores.value(receita.key()), QCryptographicHash::Sha1);
    return linhas;
}

}  // namespace panelora
