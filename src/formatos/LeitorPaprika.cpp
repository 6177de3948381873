/*
 * Turns each ".paprikarecipe" entry of a zip into a recipe. LerPaprika takes the entry out,
 * gunzips it and parses the JSON; ReceitaPaprika maps the text fields and FiguraVerificada checks
 * the Base64 photo. An unreadable or nameless entry adds a notice and the loop goes on, and an
 * error is set when no recipe was kept.
 */
#include "formatos/LeitorPaprika.h"

#include "livro/LeituraIngrediente.h"
#include "livro/ReceitaSchemaOrg.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace panelora {
namespace {

constexpr qint64 kMaximoEntrada = 64 * 1024 * 1024;
// Bounds the JSON after gunzip, apart from the entry's own bound, because a small gzip can expand
// enormously.
constexpr qint64 kMaximoReceita = 32 * 1024 * 1024;

QString Texto(const QJsonObject& objeto, const char* campo) {
    // A field that is missing or not a JSON string reads as empty, so callers need only test for
    // that.
    return objeto.value(QLatin1String(campo)).toString().trimmed();
}

QString ComQuebras(const QString& texto) {
    QString limpo = texto;
    // Reducing to "\n" first keeps the last step from turning an existing "\r\n" into "\r\r\n".
    limpo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return limpo.trimmed().replace(u'\n', QStringLiteral("\r\n"));
}

Receita ReceitaPaprika(const QJsonObject& objeto, QStringList& avisos) {
    Receita receita;
    receita.nome = Texto(objeto, "name");
    const QJsonArray categorias = objeto.value(QLatin1String("categories")).toArray();
    if (!categorias.isEmpty()) receita.classificacao = categorias.first().toString().trimmed();
    receita.origem = Texto(objeto, "source");
    static const QRegularExpression numero(QStringLiteral("(\\d+(?:[.,]\\d+)?)"));
    const QRegularExpressionMatch porcoes = numero.match(Texto(objeto, "servings"));
    // The first number counts, with a comma as decimal point: "Serves 4-6" gives 4 and "2,5" gives
    // 2.5.
    if (porcoes.hasMatch()) receita.porcoes = porcoes.captured(1).replace(u',', u'.').toDouble();
    receita.preparo = Texto(objeto, "total_time");
    // Without a total the parts stand in: "10 min" and "30 min" give "10 min + 30 min", and one
    // alone is used as it is.
    if (receita.preparo.isEmpty()) {
        QStringList tempos;
        for (const char* campo : {"prep_time", "cook_time"})
            if (const QString tempo = Texto(objeto, campo); !tempo.isEmpty()) tempos << tempo;
        receita.preparo = tempos.join(QStringLiteral(" + "));
    }
    receita.modo = ComQuebras(Texto(objeto, "directions"));
    // Fields without a place of their own share the note in this order, a blank line between them;
    // empty ones leave no gap.
    QStringList notas;
    for (const char* campo : {"description", "notes", "nutritional_info", "source_url"})
        if (const QString nota = Texto(objeto, campo); !nota.isEmpty()) notas << ComQuebras(nota);
    receita.observacao = notas.join(QStringLiteral("\r\n\r\n"));
    const QStringList linhas =
        Texto(objeto, "ingredients").split(QRegularExpression(QStringLiteral("\r?\n")));
    for (const QString& linha : linhas) {
        if (linha.trimmed().isEmpty()) continue;
        // Tested before adding and after skipping blank lines, so the notice appears only when a
        // real ingredient is left out.
        if (static_cast<qsizetype>(receita.ingredientes.size()) >= kMaximoIngredientesLidos) {
            avisos << QStringLiteral(
                          "A receita \"%1\" tinha ingredientes demais; os demais "
                          "ficaram de fora.")
                          .arg(receita.nome);
            break;
        }
        receita.ingredientes.push_back(LerLinhaIngrediente(linha).linha);
    }
    return receita;
}

}  // namespace

bool EhExportacaoPaprika(const ArquivoZip& zip) {
    const QStringList nomes = zip.Nomes();
    return std::any_of(nomes.begin(), nomes.end(), [](const QString& nome) {
        return nome.endsWith(QStringLiteral(".paprikarecipe"), Qt::CaseInsensitive);
    });
}

ReceitasImportadas LerPaprika(const ArquivoZip& zip) {
    ReceitasImportadas lidas;
    for (const QString& nome : zip.Nomes()) {
        if (!nome.endsWith(QStringLiteral(".paprikarecipe"), Qt::CaseInsensitive)) continue;
        const std::optional<QByteArray> compactada = zip.Ler(nome, kMaximoEntrada);
        const std::optional<QByteArray> json =
            compactada ? DescompactarGzip(*compactada, kMaximoReceita) : std::nullopt;
        const QJsonDocument documento = json ? QJsonDocument::fromJson(*json) : QJsonDocument();
        // An entry that could not be taken out, gunzipped or parsed arrives here as an empty
        // document, so one notice serves all three.
        if (!documento.isObject()) {
            lidas.avisos
                << QStringLiteral("%1: não é uma receita legível; ficou de fora.").arg(nome);
            continue;
        }
        const QJsonObject objeto = documento.object();
        Receita receita = ReceitaPaprika(objeto, lidas.avisos);
        if (receita.nome.isEmpty()) {
            lidas.avisos << QStringLiteral("%1: receita sem nome; ficou de fora.").arg(nome);
            continue;
        }
        const QByteArray foto =
            QByteArray::fromBase64(objeto.value(QLatin1String("photo_data")).toString().toLatin1());
        // An entry without a photo gives empty bytes and no notice; a bad photo costs the picture,
        // not the recipe. The name must be used before the move below.
        QByteArray figura = FiguraVerificada(foto, receita.nome, lidas.avisos);
        lidas.receitas.push_back({std::move(receita), std::move(figura)});
    }
    if (lidas.receitas.empty())
        lidas.erro = QStringLiteral("Nenhuma receita encontrada neste arquivo.");
    return lidas;
}

}  // namespace panelora
