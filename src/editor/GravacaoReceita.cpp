/*
 * Writes an edited recipe to Receitas and Ingredientes and keeps its picture file in step with the
 * row. The texts and numbers are prepared first; then, inside one transaction, the row is inserted
 * or updated, the picture state is applied and the ingredient lines are written. File changes
 * gather in one AlteracaoFiguras object, which is confirmed last.
 */
#include "editor/GravacaoReceita.h"

#include "core/AlteracaoFiguras.h"
#include "core/ArquivoFigura.h"

#include <cmath>

namespace panelora {
namespace {

// Trimmed; NULL when nothing is left.
QVariant TextoOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? QVariant() : QVariant(limpo);
}

// Whole values are bound as integers and the rest as doubles: 4.0 goes in as 4, 2.5 stays 2.5.
QVariant Numero(double numero) {
    // The 1e15 bound keeps the cast within the integer's range and below the point where a double
    // stops holding whole numbers exactly. NaN and infinity fail the test and stay doubles.
    if (numero == std::trunc(numero) && std::abs(numero) < 1e15)
        return QVariant(static_cast<qlonglong>(numero));
    return QVariant(numero);
}

void DefinirFigura(BancoDados& banco, qint64 id, const QVariant& figura) {
    banco.ExecutarSQL(QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                      {figura, id});
}

// Stores the picture state; its files change with the commit.
void GravarFigura(BancoDados& banco, AlteracaoFiguras& figuras, qint64 id, const QString& estado) {
    // The picture was not changed, so neither the row nor the files are touched.
    if (estado == kFiguraOld) return;
    const QString guardada = PegarNomeArquivo(banco, id);
    // An empty name stands for no picture. Any other state is handed to Substituir as the source
    // for the file named after the id.
    const QString nome = estado == kFiguraNada ? QString() : NomeArquivoFigura(id);
    if (!nome.isEmpty() && !figuras.Substituir(nome, estado)) {
        // The copy failed: keep the stored picture, unless it has no file to keep.
        if (!guardada.isEmpty() && !figuras.Existe(guardada)) DefinirFigura(banco, id, {});
        return;
    }
    // With equal names the row is already right, and removing the stored file here would remove
    // the picture just replaced.
    if (guardada == nome) return;
    if (!guardada.isEmpty()) figuras.Remover(guardada);
    DefinirFigura(banco, id, nome.isEmpty() ? QVariant() : QVariant(nome));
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
    AlteracaoFiguras figuras(banco, PastaFotos(pastaAplicacao));
    qint64 id = receita.id;
    if (id == 0) {
        // Figura starts as NULL because the file name is built from the id, which exists only
        // after this insert.
        banco.ExecutarSQL(
            QStringLiteral("Insert into Receitas (Nome, Data, Classificacao, Modo, Porcoes, "
                           "Preparo, Tipo_Calorias, Calorias, Observacao, Figura) "
                           "Values (?, CDATE(?), ?, ?, ?, ?, ?, ?, ?, NULL)"),
            {nome, hoje, classificacao, modo, porcoes, preparo, tipoCalorias, calorias,
             observacao});
        // Read before the ingredient inserts, which would replace the last inserted id with their
        // own.
        id = transacao.UltimoIdInserido();
    } else {
        // Data is left out, so a recipe keeps the date of its first save. The parameters are
        // positional, and tipoCalorias comes later here than in the insert.
        banco.ExecutarSQL(
            QStringLiteral("Update Receitas set Nome = ?, Classificacao = ?, Modo = ?, "
                           "Porcoes = ?, Preparo = ?, Calorias = ?, Observacao = ?, "
                           "Tipo_Calorias = ? Where id_receitas = ?"),
            {nome, classificacao, modo, porcoes, preparo, calorias, observacao, tipoCalorias, id});
        // Stored lines are not matched with the edited ones: all are deleted and written again
        // below, which also makes a new order stick.
        banco.ExecutarSQL(QStringLiteral("Delete from Ingredientes Where id_receitas = ?"), {id});
    }
    GravarFigura(banco, figuras, id, receita.figura);
    for (const LinhaIngrediente& linha : receita.ingredientes)
        banco.ExecutarSQL(
            QStringLiteral("Insert into Ingredientes (id_receitas, Ingrediente, "
                           "Quantidade, Unidade) Values (?, ?, ?, ?)"),
            {id, linha.nome.trimmed(), TextoOuNulo(linha.quantidade), TextoOuNulo(linha.unidade)});
    transacao.Confirmar();
    // If the commit throws, this is not reached and the file changes stay unconfirmed.
    figuras.Confirmar();
    return id;
}

}  // namespace panelora
