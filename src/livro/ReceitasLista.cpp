#include "livro/ReceitasLista.h"

#include <algorithm>
#include <cmath>

namespace panelora {
namespace {

// A number as the book holds it: whole numbers without decimals, others with the locale's
// separator; a text the column kept as text is shown as it is.
QString TextoNumero(const QVariant& valor, QChar separadorDecimal) {
    if (valor.typeId() != QMetaType::Double) return ValorSemNulo(valor).toString();
    const double numero = valor.toDouble();
    if (numero == std::trunc(numero) && std::abs(numero) < 1e15)
        return QString::number(static_cast<qint64>(numero));
    return QString::number(numero, 'g', 15).replace(u'.', separadorDecimal);
}

struct ColunasLista {
    explicit ColunasLista(const Recordset& rs)
        : id(rs.IndiceColuna(QStringLiteral("id_receitas"))),
          nome(rs.IndiceColuna(QStringLiteral("Nome"))),
          classificacao(rs.IndiceColuna(QStringLiteral("Classificacao"))),
          origem(rs.IndiceColuna(QStringLiteral("Origem"))),
          preparo(rs.IndiceColuna(QStringLiteral("Preparo"))),
          tipoCalorias(rs.IndiceColuna(QStringLiteral("Tipo_Calorias"))),
          calorias(rs.IndiceColuna(QStringLiteral("Calorias"))),
          porcoes(rs.IndiceColuna(QStringLiteral("Porcoes"))),
          tipo(rs.IndiceColuna(QStringLiteral("Tipo"))),
          figura(rs.IndiceColuna(QStringLiteral("Figura"))) {}

    int id, nome, classificacao, origem, preparo, tipoCalorias, calorias, porcoes, tipo, figura;
};

}  // namespace

QString ChaveLinha(qint64 idReceita) {
    return u'C' + QString::number(idReceita);
}

qint64 CaloriasPorReceita(double calorias, double porcoes) {
    // The book may hold any number a package brought; keep the cast defined.
    const double total = std::floor(calorias * porcoes);
    if (std::isnan(total)) return 0;
    constexpr double kLimite = 9.0e18;
    return static_cast<qint64>(std::clamp(total, -kLimite, kLimite));
}

bool PodeAlterarReceita(QStringView tag) {
    // The whole part: the sign and digits before the decimal separator, whichever it is.
    const bool negativo = tag.startsWith(u'-');
    bool algumDigito = false;
    bool umOuMais = false;
    for (qsizetype i = negativo ? 1 : 0; i < tag.size() && tag.at(i) >= u'0' && tag.at(i) <= u'9';
         ++i) {
        algumDigito = true;
        umOuMais = umOuMais || tag.at(i) != u'0';
    }
    return algumDigito && (negativo || !umOuMais);
}

TabelaReceitas LerReceitasLista(Recordset rs, int limiteCalorias, QChar separadorDecimal) {
    const ColunasLista coluna(rs);
    TabelaReceitas tabela;
    tabela.Reservar(static_cast<size_t>(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QVariant calorias = rs.Campo(coluna.calorias);
        const bool porPorcao = rs.Campo(coluna.tipoCalorias).toString() == u"P";
        const qint64 total =
            porPorcao ? CaloriasPorReceita(calorias.toDouble(), rs.Campo(coluna.porcoes).toDouble())
                      : 0;
        if (porPorcao && limiteCalorias != 0 && limiteCalorias < total) continue;
        const QString textos[] = {
            rs.Campo(coluna.nome).toString(),
            rs.Campo(coluna.classificacao).toString(),
            rs.Campo(coluna.origem).toString(),
            rs.Campo(coluna.preparo).toString(),
            porPorcao ? QString::number(total) : TextoNumero(calorias, separadorDecimal),
            TextoNumero(rs.Campo(coluna.tipo), separadorDecimal),
        };
        tabela.Adicionar(rs.Campo(coluna.id).toLongLong(),
                         {{textos[0], textos[1], textos[2], textos[3], textos[4]}, textos[5]},
                         !rs.Campo(coluna.figura).toString().isEmpty());
    }
    return tabela;
}

}  // namespace panelora
