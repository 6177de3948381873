#include "formatos/ExportacaoPasta.h"

#include "formatos/PastaNextcloud.h"
#include "livro/ArquivoFigura.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/LivroPacotes.h"
#include "livro/ReceitaSchemaOrg.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <optional>

namespace panelora {
namespace {

const QString kPrefixoMarca = QStringLiteral("panelora:");

// What a folder's "recipe.json" holds now; empty when it is missing, a link or no object.
QJsonObject ObjetoGuardado(const QString& pasta) {
    const QString caminho = QDir(pasta).filePath(ArquivoReceitaNextcloud());
    QFile arquivo(caminho);
    if (QFileInfo(caminho).isSymLink() || !arquivo.open(QIODevice::ReadOnly) ||
        arquivo.size() > 16 * 1024 * 1024)
        return {};
    return QJsonDocument::fromJson(arquivo.readAll()).object();
}

// Which of our recipes a folder holds, told by the mark its "recipe.json" carries.
std::optional<qint64> MarcaPasta(const QString& pasta) {
    return IdMarcado(ObjetoGuardado(pasta).value(u"identifier"_qs).toString());
}

QByteArray LerTudo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// The object as it would be written, without the time of writing, to tell a change.
QJsonObject SemData(QJsonObject objeto) {
    objeto.remove(u"dateModified"_qs);
    return objeto;
}

// The fields whose content is the book's: what it writes, and what the reading would take
// in their place (a time as preparation and cooking, the page's address, a thumbnail).
constexpr const char16_t* kCamposDoLivro[] = {
    u"@context",
    u"@type",
    u"name",
    u"headline",
    u"recipeCategory",
    u"recipeCuisine",
    u"publisher",
    u"recipeYield",
    u"totalTime",
    u"prepTime",
    u"cookTime",
    u"recipeIngredient",
    u"ingredients",
    u"recipeInstructions",
    u"nutrition",
    u"description",
    u"url",
    u"dateCreated",
    u"image",
    u"thumbnailUrl",
    u"identifier",
    u"dateModified",
};

// The book's object over what the folder's file holds besides: the fields another program
// added (the Nextcloud app's keywords, tools, its own id) stay. Should the reading ever take
// a field the list above lacks, the book's object goes alone rather than read back changed,
// which would make the folder look edited at the next sync.
QJsonObject ComCamposAlheios(const QJsonObject& guardado, const QJsonObject& nosso) {
    QJsonObject mesclado = guardado;
    for (const char16_t* campo : kCamposDoLivro) mesclado.remove(QString::fromUtf16(campo));
    for (auto campo = nosso.begin(); campo != nosso.end(); ++campo)
        mesclado.insert(campo.key(), campo.value());
    const ReceitaSchemaOrg lida = LerReceitaSchemaOrg(mesclado, {});
    const ReceitaSchemaOrg pretendida = LerReceitaSchemaOrg(nosso, {});
    return lida.receita == pretendida.receita && lida.figuras == pretendida.figuras ? mesclado
                                                                                    : nosso;
}

// Only our own files go; a folder the cook added files to stays with them.
bool RemoverPastaReceita(const QString& pasta) {
    QDir dir(pasta);
    for (const QString& nome : {ArquivoReceitaNextcloud(), ArquivoFotoNextcloud()})
        dir.remove(nome);
    return QDir().rmdir(pasta) ||
           !QFileInfo::exists(QDir(pasta).filePath(ArquivoReceitaNextcloud()));
}

// The picture as "full.jpg" holds it: a JPEG as it is, any other picture turned into one.
QByteArray FotoJpeg(LivroReceitas& livro, const Receita& receita) {
    if (receita.figura.isEmpty()) return {};
    const QString caminho = livro.CaminhoFigura(receita.figura);
    QFile arquivo(caminho);
    if (caminho.isEmpty() || !arquivo.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = arquivo.readAll();
    if (bytes.startsWith("\xFF\xD8\xFF")) return bytes;
    const QImage imagem = QImage::fromData(bytes);
    if (imagem.isNull()) return {};
    QByteArray jpeg;
    QBuffer saida(&jpeg);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, "JPG", 90);
    return jpeg;
}

}  // namespace

// The picture first: a crash between the two leaves the old "recipe.json", which the next
// export finds changed and writes again.
bool GravarPastaReceita(const QString& destino, const QJsonObject& objeto,
                        const std::optional<QByteArray>& foto) {
    if (!QDir().mkpath(destino) || QFileInfo(destino).isSymLink()) return false;
    const QString caminhoFoto = QDir(destino).filePath(ArquivoFotoNextcloud());
    // The Nextcloud app makes its thumbnails anew when they are missing.
    if (foto)
        for (const char16_t* miniatura : {u"thumb.jpg", u"thumb16.jpg"})
            QFile::remove(QDir(destino).filePath(QString::fromUtf16(miniatura)));
    if (foto && foto->isEmpty()) QFile::remove(caminhoFoto);
    if (foto && !foto->isEmpty() && !GravarArquivoTrabalho(caminhoFoto, *foto)) return false;
    return GravarArquivoTrabalho(QDir(destino).filePath(ArquivoReceitaNextcloud()),
                                 QJsonDocument(ComCamposAlheios(ObjetoGuardado(destino), objeto))
                                     .toJson(QJsonDocument::Indented));
}

std::optional<qint64> IdMarcado(const QString& identificador) {
    if (!identificador.startsWith(kPrefixoMarca)) return std::nullopt;
    bool numero = false;
    const qint64 id = identificador.sliced(kPrefixoMarca.size()).toLongLong(&numero);
    return numero ? std::optional(id) : std::nullopt;
}

ConteudoPastaReceita ConteudoPasta(LivroReceitas& livro, const Receita& receita) {
    ConteudoPastaReceita conteudo{EscreverReceitaSchemaOrg(receita), FotoJpeg(livro, receita)};
    conteudo.objeto.remove(u"image"_qs);
    if (!conteudo.foto.isEmpty()) conteudo.objeto[u"image"_qs] = ArquivoFotoNextcloud();
    conteudo.objeto[u"identifier"_qs] = kPrefixoMarca + QString::number(*receita.id);
    return conteudo;
}

QString NomePastaReceita(const QString& nome) {
    QString limpo;
    for (const QChar c : nome.trimmed())
        limpo += (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
                     ? u'_'
                     : c;
    while (limpo.startsWith(u'.')) limpo.remove(0, 1);
    limpo.truncate(100);
    while (limpo.endsWith(u'.') || limpo.endsWith(u' ')) limpo.chop(1);
    return limpo.isEmpty() ? QStringLiteral("Receita") : limpo;
}

ResultadoExportacaoPasta ExportarPasta(LivroReceitas& livro, const QString& pasta,
                                       const std::vector<qint64>& ids, const QDateTime& agora) {
    ResultadoExportacaoPasta resultado;
    if (!QDir().mkpath(pasta)) {
        resultado.erros << QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta);
        return resultado;
    }
    const QDir raiz(pasta);
    // The folders an earlier export left, by the recipe each holds.
    QMap<qint64, QStringList> anteriores;
    QSet<QString> alheias;
    for (const QFileInfo& filha : raiz.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::optional<qint64> marca =
            filha.isSymLink() ? std::nullopt : MarcaPasta(filha.filePath());
        if (marca)
            anteriores[*marca] << filha.fileName();
        else
            alheias.insert(filha.fileName().toLower());
    }
    std::vector<qint64> escolhidas = ids;
    if (escolhidas.empty())
        for (const ReceitaOrdenada& ordenada : ReceitasPorNome(livro))
            escolhidas.push_back(ordenada.id);
    std::sort(escolhidas.begin(), escolhidas.end());
    QSet<QString> usadas = alheias;
    for (const QStringList& nomes : anteriores)
        for (const QString& nome : nomes) usadas.insert(nome.toLower());
    LerReceitas(livro, escolhidas, [&](const Receita& receita) {
        const qint64 id = *receita.id;
        const QString simples = NomePastaReceita(receita.nome);
        const QString numerado = simples + QStringLiteral(" (%1)").arg(id);
        // A recipe keeps the folder it had; a name taken by another folder, ours or not,
        // gets the recipe's number.
        const QStringList& suas = anteriores[id];
        QString nome = suas.contains(simples)               ? simples
                       : suas.contains(numerado)            ? numerado
                       : usadas.contains(simples.toLower()) ? numerado
                                                            : simples;
        usadas.insert(nome.toLower());
        const QString destino = raiz.filePath(nome);
        auto [objeto, foto] = ConteudoPasta(livro, receita);
        const QJsonObject guardado = SemData(ObjetoGuardado(destino));
        const bool fotoIgual = LerTudo(QDir(destino).filePath(ArquivoFotoNextcloud())) == foto;
        if (!guardado.isEmpty() && SemData(ComCamposAlheios(guardado, objeto)) == guardado &&
            fotoIgual) {
            ++resultado.iguais;
        } else {
            objeto[u"dateModified"_qs] = agora.toString(Qt::ISODate);
            if (!GravarPastaReceita(destino, objeto,
                                    fotoIgual ? std::nullopt : std::optional(foto))) {
                resultado.erros << QStringLiteral("%1: não foi possível gravar.").arg(destino);
                return;
            }
            ++resultado.gravadas;
        }
        // A renamed recipe leaves its old folder behind.
        for (const QString& antiga : anteriores.take(id))
            if (antiga != nome) RemoverPastaReceita(raiz.filePath(antiga));
    });
    // What is left names recipes not exported now: those the book no longer has go.
    for (auto resto = anteriores.cbegin(); resto != anteriores.cend(); ++resto) {
        if (livro.LerReceita(resto.key())) continue;
        for (const QString& antiga : resto.value())
            if (RemoverPastaReceita(raiz.filePath(antiga))) ++resultado.removidas;
    }
    return resultado;
}

QString TextoResultadoExportacaoPasta(const ResultadoExportacaoPasta& resultado) {
    return QStringLiteral("%1 receitas gravadas, %2 sem alteração, %3 pastas removidas")
        .arg(resultado.gravadas)
        .arg(resultado.iguais)
        .arg(resultado.removidas);
}

}  // namespace panelora
