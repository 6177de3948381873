/*
 * Turns schema.org Recipe objects into the book's recipes and writes stored recipes back as such
 * objects. Reading starts with a search of a JSON tree for recipe objects; each one found is then
 * read field by field into a result that also carries picture addresses and notices. Because pages
 * write the same property as a text, a number, a list or an object, the readers first flatten
 * values to texts and then take the first usable one. Writing takes a recipe alone and leaves out
 * most fields that are empty or zero. No state is shared between calls beyond compiled patterns.
 */
#include "livro/ReceitaSchemaOrg.h"

#include "livro/DuracaoIso.h"
#include "livro/LeituraIngrediente.h"
#include "livro/TextoHtml.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace panelora {
namespace {

// The editor's limit on a name.
constexpr qsizetype kTamanhoNome = 200;
// How far headings may nest inside the method: real pages use two levels.
constexpr int kProfundidadePassos = 8;

// A missing key gives an Undefined value, which differs from a JSON null; the fallbacks below that
// test isUndefined() depend on that difference.
QJsonValue Campo(const QJsonObject& objeto, const char16_t* nome) {
    return objeto.value(QString::fromUtf16(nome));
}

// The texts a value holds: itself, a list's items, an object's name or value.
QStringList Textos(const QJsonValue& valor) {
    if (valor.isString()) return {valor.toString()};
    if (valor.isDouble()) return {QString::number(valor.toDouble(), 'g', 15)};
    if (valor.isArray()) {
        QStringList textos;
        for (const QJsonValue& item : valor.toArray()) textos << Textos(item);
        return textos;
    }
    if (valor.isObject()) {
        const QJsonObject objeto = valor.toObject();
        // The first key present decides, even if its value yields no text: an object with a null
        // `name` and a filled `text` gives nothing. Booleans and nulls also end up as an empty
        // list.
        for (const char16_t* chave : {u"name", u"@value", u"text"})
            if (objeto.contains(QString::fromUtf16(chave))) return Textos(Campo(objeto, chave));
    }
    return {};
}

// Skips texts that are empty once their markup is cleaned, so a blank first item in a list does
// not hide a good second one.
QString PrimeiroTexto(const QJsonValue& valor) {
    for (const QString& texto : Textos(valor))
        if (QString limpo = TextoHtmlEmLinha(texto); !limpo.isEmpty()) return limpo;
    return {};
}

// The first number of a text: "8 porções", "Serve 4", "1.200 kcal", "2,5".
std::optional<double> PrimeiroNumero(const QString& texto) {
    // The first alternative takes dots as thousands separators, and its lookahead refuses a match
    // that would stop short of a further digit or a comma. The second takes a plain or decimal
    // number. No sign is matched, so a number read from text is not negative.
    static const QRegularExpression numero(
        QStringLiteral("\\d{1,3}(?:\\.\\d{3})+(?![\\d,])|\\d+(?:[.,]\\d+)?"));
    const QRegularExpressionMatch m = numero.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    QString lido = m.captured();
    // Several dots, or one dot with exactly three digits after it, mark thousands: "1.200" has
    // size 5 and its dot at 1, 5 - 1 = 4, so it becomes 1200. "2.5" gives 3 - 1 = 2 and keeps its
    // dot; "2,5" has its comma turned into a dot below.
    if (lido.count(u'.') > 1 || (lido.contains(u'.') && lido.size() - lido.indexOf(u'.') == 4))
        lido.remove(u'.');
    bool ok = false;
    const double valor = lido.replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(valor) ? std::optional(valor) : std::nullopt;
}

std::optional<double> NumeroDe(const QJsonValue& valor) {
    // A bare JSON number must not pass through the text rules: 1.125 would become "1.125" and be
    // read as 1125. It may be negative or zero, so callers check the range.
    if (valor.isDouble()) return valor.toDouble();
    for (const QString& texto : Textos(valor))
        if (const std::optional<double> numero = PrimeiroNumero(texto)) return numero;
    return std::nullopt;
}

bool TemTipo(const QJsonObject& objeto, const char16_t* tipo) {
    static const QRegularExpression separador(QStringLiteral("[/:#]"));
    const QString procurado = QString::fromUtf16(tipo);
    for (const QString& texto : Textos(Campo(objeto, u"@type"))) {
        // "Recipe", "schema:Recipe", "http://schema.org/Recipe".
        const QString nome = texto.section(separador, -1);
        if (nome.compare(procurado, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Appends the method's lines to `linhas` in reading order. Depth grows with each list, section and
// step, not just with headings: a list at 0 holds a section at 1, its list at 2, a step at 3 and
// the text at 4. A value at depth 8 is still read; deeper ones are dropped without a notice.
void AdicionarPassos(const QJsonValue& valor, QStringList& linhas, int profundidade) {
    if (profundidade > kProfundidadePassos) return;
    if (valor.isString()) {
        linhas << LinhasTextoHtml(valor.toString());
    } else if (valor.isArray()) {
        for (const QJsonValue& item : valor.toArray())
            AdicionarPassos(item, linhas, profundidade + 1);
    } else if (valor.isObject()) {
        const QJsonObject objeto = valor.toObject();
        const QJsonValue itens = Campo(objeto, u"itemListElement");
        // An object with `itemListElement` is treated as a section whatever its type. Its name
        // becomes a line ahead of its steps, and its own `text` is not read.
        if (TemTipo(objeto, u"HowToSection") || !itens.isUndefined()) {
            if (const QString titulo = PrimeiroTexto(Campo(objeto, u"name")); !titulo.isEmpty())
                linhas << titulo;
            AdicionarPassos(itens, linhas, profundidade + 1);
            return;
        }
        const QJsonValue texto = Campo(objeto, u"text");
        // The name stands in just when `text` is absent, so a step that has both is not written
        // twice.
        AdicionarPassos(texto.isUndefined() ? Campo(objeto, u"name") : texto, linhas,
                        profundidade + 1);
    }
}

// Keeps the order given. An object yields one address at most, `url` before `contentUrl`, and a
// list directly inside a list is skipped, which bounds the recursion.
QStringList Figuras(const QJsonValue& valor) {
    QStringList figuras;
    if (valor.isString()) {
        figuras << valor.toString().trimmed();
    } else if (valor.isArray()) {
        for (const QJsonValue& item : valor.toArray())
            if (!item.isArray()) figuras << Figuras(item);
    } else if (valor.isObject()) {
        const QJsonObject objeto = valor.toObject();
        for (const char16_t* chave : {u"url", u"contentUrl"})
            if (const QJsonValue endereco = Campo(objeto, chave); endereco.isString())
                return {endereco.toString().trimmed()};
    }
    // Blank entries go, so a list of blank strings comes out empty and the caller can turn to
    // `thumbnailUrl`.
    figuras.removeAll(QString());
    return figuras;
}

std::optional<qint64> Minutos(const QJsonValue& valor) {
    const QStringList textos = Textos(valor);
    return textos.isEmpty() ? std::nullopt : MinutosTexto(textos.first());
}

QString Preparo(const QJsonObject& objeto) {
    std::optional<qint64> minutos = Minutos(Campo(objeto, u"totalTime"));
    // A total of zero counts as not given. Preparation of 15 minutes and cooking of 30 then give
    // 45; one of the two alone is enough, the other counting as 0.
    if (!minutos || *minutos == 0) {
        const std::optional<qint64> preparo = Minutos(Campo(objeto, u"prepTime"));
        const std::optional<qint64> cozimento = Minutos(Campo(objeto, u"cookTime"));
        if (preparo || cozimento) minutos = preparo.value_or(0) + cozimento.value_or(0);
    }
    return minutos ? TextoMinutos(*minutos) : QString();
}

void LerIngredientes(const QJsonObject& objeto, ReceitaSchemaOrg& lida) {
    QJsonValue valor = Campo(objeto, u"recipeIngredient");
    // `ingredients` is the older schema.org name. It is tried when the newer key is absent, not
    // when that key holds an empty list.
    if (valor.isUndefined()) valor = Campo(objeto, u"ingredients");
    QStringList linhas;
    qsizetype deixadas = 0;
    // The limit counts lines, not items, since one text may split into several lines.
    const auto adicionar = [&](const QString& texto) {
        for (const QString& linha : LinhasTextoHtml(texto)) {
            if (linhas.size() < kMaximoIngredientesLidos)
                linhas << linha;
            else
                ++deixadas;
        }
    };
    if (valor.isArray()) {
        const QJsonArray lista = valor.toArray();
        for (qsizetype i = 0; i < lista.size(); ++i) {
            if (linhas.size() >= kMaximoIngredientesLidos) {
                // Once full, the remaining items are counted without being parsed, each as one.
                // With 1003 one-line items the loop stops at i = 1000 and adds 3.
                deixadas += lista.size() - i;
                break;
            }
            for (const QString& texto : Textos(lista.at(i))) adicionar(texto);
        }
    } else {
        for (const QString& texto : Textos(valor)) adicionar(texto);
    }
    for (const QString& linha : linhas)
        lida.receita.ingredientes.push_back(LerLinhaIngrediente(linha).linha);
    if (deixadas > 0)
        lida.avisos << QStringLiteral(
                           "Lista de ingredientes cortada: %1 linhas a mais deixadas de "
                           "fora.")
                           .arg(deixadas);
}

void LerCalorias(const QJsonObject& objeto, Receita& receita) {
    QJsonValue nutricao = Campo(objeto, u"nutrition");
    if (nutricao.isArray()) nutricao = nutricao.toArray().first();
    const std::optional<double> calorias = NumeroDe(Campo(nutricao.toObject(), u"calories"));
    // Leaving here keeps both calorie fields unset, so the recipe does not get a type without a
    // number.
    if (!calorias || *calorias <= 0 || *calorias >= 1e6) return;
    // schema.org gives the calories of one serving.
    receita.calorias = std::round(*calorias);
    receita.tipoCalorias = QStringLiteral("P");
}

}  // namespace

bool EhObjetoReceita(const QJsonObject& objeto) {
    return TemTipo(objeto, u"Recipe");
}

std::vector<QJsonObject> ObjetosReceita(const QJsonValue& raiz) {
    std::vector<QJsonObject> receitas;
    // An explicit stack replaces recursion, so deeply nested input does not use up the call stack.
    std::vector<QJsonValue> pendentes{raiz};
    // Depth first, in the order the page writes them.
    while (!pendentes.empty()) {
        const QJsonValue valor = std::move(pendentes.back());
        pendentes.pop_back();
        std::vector<QJsonValue> filhos;
        if (valor.isArray()) {
            for (const QJsonValue& item : valor.toArray()) filhos.push_back(item);
        } else if (valor.isObject()) {
            const QJsonObject objeto = valor.toObject();
            if (EhObjetoReceita(objeto)) {
                receitas.push_back(objeto);
                // Skipping the children here is what keeps a recipe's own parts from being
                // searched.
                continue;
            }
            for (const QJsonValue& item : objeto) filhos.push_back(item);
        }
        // The back is taken next, so children go in reversed: A, B, C are stacked as C, B, A, and
        // all under A is visited before B.
        pendentes.insert(pendentes.end(), filhos.rbegin(), filhos.rend());
    }
    return receitas;
}

// Fills a recipe not stored yet: `id`, `data` and `figura` stay unset, and picture addresses go to
// `figuras` instead.
ReceitaSchemaOrg LerReceitaSchemaOrg(const QJsonObject& objeto, const OrigemReceita& origem) {
    ReceitaSchemaOrg lida;
    Receita& receita = lida.receita;
    receita.nome = PrimeiroTexto(Campo(objeto, u"name"));
    if (receita.nome.isEmpty()) receita.nome = PrimeiroTexto(Campo(objeto, u"headline"));
    if (receita.nome.isEmpty()) receita.nome = QStringLiteral("Receita sem nome");
    receita.nome.truncate(kTamanhoNome);
    receita.classificacao = PrimeiroTexto(Campo(objeto, u"recipeCategory"));
    receita.origem = PrimeiroTexto(Campo(objeto, u"recipeCuisine"));
    // The cuisine comes first, then the site's name, then the publisher, whose object form is read
    // through its name.
    if (receita.origem.isEmpty()) receita.origem = origem.nomeSite.trimmed();
    if (receita.origem.isEmpty()) receita.origem = PrimeiroTexto(Campo(objeto, u"publisher"));

    QStringList passos;
    AdicionarPassos(Campo(objeto, u"recipeInstructions"), passos, 0);
    receita.modo = passos.join(QStringLiteral("\r\n"));

    if (const std::optional<double> porcoes = NumeroDe(Campo(objeto, u"recipeYield"));
        porcoes && *porcoes > 0 && *porcoes < 100000)
        receita.porcoes = *porcoes;
    receita.preparo = Preparo(objeto);
    LerCalorias(objeto, receita);

    QStringList notas;
    for (const QString& texto : Textos(Campo(objeto, u"description")))
        notas << LinhasTextoHtml(texto);
    QString endereco = origem.endereco;
    if (endereco.isEmpty()) endereco = Textos(Campo(objeto, u"url")).value(0).trimmed();
    // The address goes last, on its own line after the description.
    if (!endereco.isEmpty()) notas << endereco;
    receita.observacao = notas.join(QStringLiteral("\r\n"));

    LerIngredientes(objeto, lida);
    lida.figuras = Figuras(Campo(objeto, u"image"));
    if (lida.figuras.isEmpty()) lida.figuras = Figuras(Campo(objeto, u"thumbnailUrl"));
    return lida;
}

// The ingredient and instruction lists are written even when empty; the other optional keys are
// left out when there is nothing to say.
QJsonObject EscreverReceitaSchemaOrg(const Receita& receita) {
    QJsonObject objeto{{u"@context"_qs, u"https://schema.org"_qs},
                       {u"@type"_qs, u"Recipe"_qs},
                       {u"name"_qs, receita.nome}};
    if (!receita.classificacao.isEmpty()) objeto[u"recipeCategory"_qs] = receita.classificacao;
    if (!receita.origem.isEmpty()) objeto[u"recipeCuisine"_qs] = receita.origem;
    // Zero stands for unknown servings here, and the test on it also guards the division of the
    // calories below.
    const double porcoes = receita.porcoes.value_or(0);
    if (porcoes > 0) objeto[u"recipeYield"_qs] = TextoNumero(porcoes);
    if (const std::optional<qint64> minutos = MinutosTexto(receita.preparo); minutos && *minutos)
        objeto[u"totalTime"_qs] = DuracaoIso(*minutos);
    QJsonArray ingredientes;
    for (const LinhaIngrediente& linha : receita.ingredientes) ingredientes << TextoLinha(linha);
    objeto[u"recipeIngredient"_qs] = ingredientes;
    QJsonArray passos;
    static const QRegularExpression quebra(QStringLiteral("\\r\\n|\\r|\\n"));
    // Each non-blank line becomes one step, so a section title read earlier is written as an
    // ordinary step.
    for (const QString& linha : receita.modo.split(quebra))
        if (const QString passo = linha.trimmed(); !passo.isEmpty())
            passos << QJsonObject{{u"@type"_qs, u"HowToStep"_qs}, {u"text"_qs, passo}};
    objeto[u"recipeInstructions"_qs] = passos;
    // With 1200 for the whole recipe and 8 servings, 150 is written. Type "P" is already per
    // serving and stays as it is, as does a total without servings.
    if (double calorias = receita.calorias.value_or(0); calorias > 0) {
        // A whole recipe's calories shared among its servings, as schema.org counts them.
        if (receita.tipoCalorias != u"P" && porcoes > 0) calorias = std::round(calorias / porcoes);
        objeto[u"nutrition"_qs] =
            QJsonObject{{u"@type"_qs, u"NutritionInformation"_qs},
                        {u"calories"_qs, TextoNumero(calorias) + QStringLiteral(" kcal")}};
    }
    if (!receita.observacao.isEmpty())
        objeto[u"description"_qs] =
            QString(receita.observacao).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (receita.data.isValid()) objeto[u"dateCreated"_qs] = receita.data.toString(Qt::ISODate);
    if (!receita.figura.isEmpty()) objeto[u"image"_qs] = QStringLiteral("Fotos/") + receita.figura;
    return objeto;
}

}  // namespace panelora
