/*
 * Reduces each side of a recipe to a SHA-1 hash, by appending its values to one buffer and hashing
 * that. The order of the values is part of the result, so a change to it makes the hashes already
 * stored differ from new ones.
 */
#include "sincronia/HashConteudo.h"

#include "livro/LinhasLivro.h"

#include <QCryptographicHash>

namespace panelora {
namespace {

QByteArray Numero(std::optional<double> numero) {
    // Seventeen significant digits tell any two doubles apart: 0.1 gives "0.10000000000000001". A
    // missing number gives no bytes, unlike zero, which gives "0".
    return numero ? QByteArray::number(*numero, 'g', 17) : QByteArray();
}

}  // namespace

QByteArray HashBytes(QByteArrayView bytes) {
    // SHA-1 of no bytes would still be a 20-byte value, so "no picture" is answered before
    // hashing.
    if (bytes.isEmpty()) return {};
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QByteArray HashLivro(const QByteArray& hashLinhas, const QByteArray& hashFigura) {
    QByteArray valores;
    AcrescentarValor(valores, hashLinhas);
    AcrescentarValor(valores, hashFigura);
    return QCryptographicHash::hash(valores, QCryptographicHash::Sha1);
}

QByteArray HashReceitaPasta(const Receita& receita, QByteArrayView hashFoto, bool comNome) {
    QByteArray hash;
    // A name left out still takes its place, as an empty value.
    AcrescentarValor(hash, comNome ? receita.nome.toUtf8() : QByteArray());
    for (const QString* texto : {&receita.classificacao, &receita.origem, &receita.modo,
                                 &receita.preparo, &receita.tipoCalorias, &receita.observacao})
        AcrescentarValor(hash, texto->toUtf8());
    AcrescentarValor(hash, Numero(receita.porcoes));
    AcrescentarValor(hash, Numero(receita.calorias));
    // Lines go in as they are ordered, so moving an ingredient changes the hash.
    for (const LinhaIngrediente& linha : receita.ingredientes)
        for (const QString* parte : {&linha.quantidade, &linha.unidade, &linha.nome})
            AcrescentarValor(hash, parte->toUtf8());
    AcrescentarValor(hash, hashFoto);
    return QCryptographicHash::hash(hash, QCryptographicHash::Sha1);
}

}  // namespace panelora
