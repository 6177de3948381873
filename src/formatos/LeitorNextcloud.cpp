/*
 * Turns recipe folders, on disk or inside a zip, into imported recipes. Both readers find the
 * folders that hold a "recipe.json" and pass LerReceita a callback that fetches a file by name
 * under a size limit, so parsing and notices are the same for either source. Results gather in one
 * ReceitasImportadas, where a refused recipe adds a notice and the loop goes on. Concluir runs
 * last, since it judges the whole list.
 */
#include "formatos/LeitorNextcloud.h"

#include "formatos/PastaNextcloud.h"
#include "livro/ReceitaSchemaOrg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace panelora {
namespace {

constexpr qint64 kMaximoJson = 16 * 1024 * 1024;
constexpr qint64 kMaximoFoto = 32 * 1024 * 1024;

std::optional<QByteArray> LerArquivo(const QString& caminho, qint64 limite) {
    QFile arquivo(caminho);
    // A file of exactly `limite` bytes still passes; the size is checked before reading, so an
    // oversized file is never loaded.
    if (QFileInfo(caminho).isSymLink() || !arquivo.open(QIODevice::ReadOnly) ||
        arquivo.size() > limite)
        return std::nullopt;
    return arquivo.readAll();
}

// One folder's recipe from its two files, as `ler` gives their bytes.
void LerReceita(const QString& rotulo,
                const std::function<std::optional<QByteArray>(const QString&, qint64)>& ler,
                ReceitasImportadas& lidas) {
    const std::optional<QByteArray> json = ler(ArquivoReceitaNextcloud(), kMaximoJson);
    // Missing, oversized and malformed JSON all end as a document that is no object, as does a
    // top-level array, so one test covers them.
    const QJsonDocument documento = json ? QJsonDocument::fromJson(*json) : QJsonDocument();
    if (!documento.isObject()) {
        lidas.avisos
            << QStringLiteral("%1: \"recipe.json\" não é legível; ficou de fora.").arg(rotulo);
        return;
    }
    ReceitaSchemaOrg lida = LerReceitaSchemaOrg(documento.object(), {});
    lidas.avisos << lida.avisos;
    if (lida.receita.nome.trimmed().isEmpty()) {
        lidas.avisos << QStringLiteral("%1: receita sem nome; ficou de fora.").arg(rotulo);
        return;
    }
    // A missing or refused picture becomes empty bytes and the recipe is still kept. This must
    // come before the push below, which moves the recipe whose name is used here.
    QByteArray figura =
        FiguraVerificada(ler(ArquivoFotoNextcloud(), kMaximoFoto).value_or(QByteArray()),
                         lida.receita.nome, lidas.avisos);
    lidas.receitas.push_back({std::move(lida.receita), std::move(figura)});
}

// An input whose recipes were all refused gets the error too, beside their notices.
void Concluir(ReceitasImportadas& lidas) {
    if (lidas.receitas.empty() && lidas.erro.isEmpty())
        lidas.erro = QStringLiteral("Nenhuma receita encontrada nesta pasta.");
}

QStringList PastasReceita(const QString& pasta) {
    // A folder with its own "recipe.json" counts as one recipe, and its subfolders are not
    // searched.
    if (QFileInfo::exists(QDir(pasta).filePath(ArquivoReceitaNextcloud()))) return {pasta};
    QStringList pastas;
    for (const QFileInfo& filha :
         QDir(pasta).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!filha.isSymLink() &&
            QFileInfo::exists(QDir(filha.filePath()).filePath(ArquivoReceitaNextcloud())))
            pastas << filha.filePath();
    return pastas;
}

}  // namespace

bool EhPastaNextcloud(const QString& pasta) {
    return QFileInfo(pasta).isDir() && !PastasReceita(pasta).isEmpty();
}

bool EhZipNextcloud(const ArquivoZip& zip) {
    const QStringList nomes = zip.Nomes();
    return std::any_of(nomes.begin(), nomes.end(), [](const QString& nome) {
        return nome == ArquivoReceitaNextcloud() || nome.endsWith(u'/' + ArquivoReceitaNextcloud());
    });
}

ReceitasImportadas LerPastaNextcloud(const QString& pasta) {
    ReceitasImportadas lidas;
    for (const QString& receita : PastasReceita(pasta))
        LerReceita(
            QFileInfo(receita).fileName(),
            [&](const QString& nome, qint64 limite) {
                return LerArquivo(QDir(receita).filePath(nome), limite);
            },
            lidas);
    Concluir(lidas);
    return lidas;
}

ReceitasImportadas LerZipNextcloud(const ArquivoZip& zip) {
    ReceitasImportadas lidas;
    for (const QString& nome : zip.Nomes()) {
        if (nome != ArquivoReceitaNextcloud() && !nome.endsWith(u'/' + ArquivoReceitaNextcloud()))
            continue;
        // "Bolo/recipe.json" gives "Bolo/", so the picture is sought at "Bolo/full.jpg" and
        // notices say "Bolo". An entry at the root gives an empty prefix.
        const QString pasta = nome.chopped(ArquivoReceitaNextcloud().size());
        LerReceita(
            pasta.isEmpty() ? nome : pasta.chopped(1),
            [&](const QString& arquivo, qint64 limite) { return zip.Ler(pasta + arquivo, limite); },
            lidas);
    }
    Concluir(lidas);
    return lidas;
}

}  // namespace panelora
