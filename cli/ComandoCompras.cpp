#include "cli/ComandoCompras.h"

#include "cli/ComandosCli.h"
#include "livro/LivroReceitas.h"
#include "livro/TextoListaCompras.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace panelora {
namespace {

QJsonValue TextoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(texto);
}

QJsonObject ObjetoItem(const ItemCompra& item) {
    QJsonArray receitas;
    for (qint64 id : item.receitas) receitas << id;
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
    std::vector<ReceitaComprada> receitas;
    for (const PedidoCompra& pedido : pedidos) {
        std::optional<Receita> receita = livro.LerReceita(pedido.idReceita);
        if (!receita) {
            erros << QStringLiteral("Receita não encontrada: %1").arg(pedido.idReceita) << u'\n';
            return kSaidaFalha;
        }
        receitas.push_back({std::move(*receita), pedido.fator});
    }
    const ListaCompras lista = MontarListaCompras(receitas);
    if (json)
        saida << QString::fromUtf8(JsonListaCompras(lista));
    else
        saida << TextoListaCompras(lista, receitas);
    return kSaidaSucesso;
}

}  // namespace panelora
