/*
 * Merges the requested recipes into one shopping list and writes it as text or JSON. The recipes
 * are fetched in a single call and paired by position with their requests, which carry the
 * factors. The list is built only after every id was found, so a failure leaves `saida` untouched.
 */
#include "cli/ComandoCompras.h"

#include "cli/ComandosCli.h"
#include "livro/LivroReceitas.h"
#include "livro/TextoListaCompras.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace panelora {
namespace {

// An empty text becomes JSON null, so the reader of the JSON needs no second test for "".
QJsonValue TextoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(texto);
}

QJsonObject ObjetoItem(const ItemCompra& item) {
    QJsonArray receitas;
    for (qint64 id : item.receitas) receitas << id;
    // A default QJsonValue is null: a missing quantity keeps its key instead of vanishing from the
    // object.
    return {{u"ingrediente"_qs, item.ingrediente},
            {u"quantidade"_qs, item.quantidade ? QJsonValue(*item.quantidade) : QJsonValue()},
            {u"unidade"_qs, TextoOuNulo(item.unidade)},
            {u"receitas"_qs, receitas}};
}

}  // namespace

QByteArray JsonListaCompras(const ListaCompras& lista) {
    QJsonArray itens;
    for (const ItemCompra& item : lista.itens) itens << ObjetoItem(item);
    for (const GrupoAparte& grupo : lista.aparte)
        for (const ItemCompra& item : grupo.itens) itens << ObjetoItem(item);
    return QJsonDocument(itens).toJson();
}

int ComandoCompras(LivroReceitas& livro, const std::vector<PedidoCompra>& pedidos, bool json,
                   QTextStream& saida, QTextStream& erros) {
    std::vector<qint64> ids;
    ids.reserve(pedidos.size());
    for (const PedidoCompra& pedido : pedidos) ids.push_back(pedido.idReceita);
    std::vector<std::optional<Receita>> lidas = livro.LerReceitas(ids);
    std::vector<ReceitaComprada> receitas;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        // `lidas[i]` must answer `pedidos[i]`; the id in the message and the factor below both
        // rest on that.
        if (!lidas[i]) {
            erros << QStringLiteral("Receita não encontrada: %1").arg(ids[i]) << u'\n';
            return kSaidaFalha;
        }
        receitas.push_back({std::move(*lidas[i]), pedidos[i].fator});
    }
    const ListaCompras lista = MontarListaCompras(receitas);
    if (json)
        saida << QString::fromUtf8(JsonListaCompras(lista));
    else
        saida << TextoListaCompras(lista, receitas);
    return kSaidaSucesso;
}

}  // namespace panelora
