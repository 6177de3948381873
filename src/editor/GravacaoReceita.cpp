#include "editor/GravacaoReceita.h"

#include "core/DataCurta.h"
#include "editor/ArquivoFigura.h"

#include <QFile>

#include <cmath>

namespace panelora {
namespace {

// Trimmed; NULL when nothing is left.
QVariant TextoOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? QVariant() : QVariant(limpo);
}

QVariant Numero(double numero) {
    if (numero == std::trunc(numero) && std::abs(numero) < 1e15)
        return QVariant(static_cast<qlonglong>(numero));
    return QVariant(numero);
}

void DefinirFigura(BancoDados& banco, qint64 id, const QVariant& figura) {
    banco.ExecutarSQL(QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                      {figura, id});
}

// Stores the picture state; returns the path of a file that is no longer the recipe's.
QString GravarFigura(BancoDados& banco, const QString& pasta, qint64 id, const QString& estado) {
    if (estado == kFiguraOld) return {};
    const QString guardada = PegarNomeArquivo(banco, id);
    if (estado == kFiguraNada) {
        if (!guardada.isEmpty()) DefinirFigura(banco, id, {});
        return CaminhoFigura(pasta, guardada);
    }
    const QString nome = NomeArquivoFigura(id);
    if (CopiarFigura(estado, CaminhoFigura(pasta, nome)))
        DefinirFigura(banco, id, nome);
    else if (!guardada.isEmpty() && !QFile::exists(CaminhoFigura(pasta, guardada)))
        DefinirFigura(banco, id, {});
    return {};
}

}  // namespace

qint64 GravarReceita(BancoDados& banco, const QString& pastaAplicacao,
                     const ReceitaEditada& receita, const QDate& hoje) {
    const QVariant nome = receita.nome.trimmed();
    const QVariant classificacao = TextoOuNulo(receita.classificacao);
    const QVariant modo = receita.modo.trimmed();
    const QVariant porcoes = Numero(receita.porcoes);
    const QVariant preparo = TextoOuNulo(receita.preparo);
    const QVariant tipoCalorias = TextoOuNulo(receita.tipoCalorias);
    const QVariant calorias = Numero(receita.calorias);
    const QVariant observacao = TextoOuNulo(receita.observacao);
    Transacao transacao(banco);
    qint64 id = receita.id;
    if (id == 0) {
        banco.ExecutarSQL(
            QStringLiteral("Insert into Receitas (Nome, Data, Classificacao, Modo, Porcoes, "
                           "Preparo, Tipo_Calorias, Calorias, Observacao, Figura) "
                           "Values (?, CDATE(?), ?, ?, ?, ?, ?, ?, ?, NULL)"),
            {nome, EscreverDataCurta(hoje), classificacao, modo, porcoes, preparo, tipoCalorias,
             calorias, observacao});
        id = transacao.UltimoIdInserido();
    } else {
        banco.ExecutarSQL(
            QStringLiteral("Update Receitas set Nome = ?, Classificacao = ?, Modo = ?, "
                           "Porcoes = ?, Preparo = ?, Calorias = ?, Observacao = ?, "
                           "Tipo_Calorias = ? Where id_receitas = ?"),
            {nome, classificacao, modo, porcoes, preparo, calorias, observacao, tipoCalorias, id});
        banco.ExecutarSQL(QStringLiteral("Delete from Ingredientes Where id_receitas = ?"), {id});
    }
    const QString semUso = GravarFigura(banco, pastaAplicacao, id, receita.figura);
    for (const LinhaIngrediente& linha : receita.ingredientes)
        banco.ExecutarSQL(
            QStringLiteral("Insert into Ingredientes (id_receitas, Ingrediente, "
                           "Quantidade, Unidade) Values (?, ?, ?, ?)"),
            {id, linha.nome.trimmed(), TextoOuNulo(linha.quantidade), TextoOuNulo(linha.unidade)});
    transacao.Confirmar();
    if (!semUso.isEmpty()) QFile::remove(semUso);
    return id;
}

}  // namespace panelora
