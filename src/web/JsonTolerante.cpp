#include "web/JsonTolerante.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace panelora {
namespace {

void TirarInvolucro(QByteArray& texto) {
    texto = texto.trimmed();
    for (const char* inicio : {"<!--", "//<![CDATA[", "<![CDATA["})
        if (texto.startsWith(inicio)) texto = texto.mid(qstrlen(inicio)).trimmed();
    for (const char* fim : {"-->", "//]]>", "]]>", ";"})
        if (texto.endsWith(fim)) texto = texto.chopped(qstrlen(fim)).trimmed();
}

bool EspacoJson(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The comma before `i` is followed, past spaces, by the end of an object or a list.
bool VirgulaSobrando(const QByteArray& texto, qsizetype i) {
    qsizetype j = i + 1;
    while (j < texto.size() && EspacoJson(texto[j])) ++j;
    return j < texto.size() && (texto[j] == '}' || texto[j] == ']');
}

QByteArray Consertar(const QByteArray& texto) {
    QByteArray saida;
    saida.reserve(texto.size());
    bool emTexto = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (!emTexto) {
            if (c == '"') emTexto = true;
            if (c == ',' && VirgulaSobrando(texto, i)) continue;
            saida += c;
            continue;
        }
        if (c == '"') {
            emTexto = false;
            saida += c;
        } else if (c == '\\' && i + 1 < texto.size()) {
            // An escape JSON lacks loses its backslash; what follows is read as usual.
            if (!QByteArrayView("\"\\/bfnrtu").contains(texto[i + 1])) continue;
            saida += c;
            saida += texto[++i];
        } else if (c == '\n') {
            saida += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            saida += ' ';
        } else {
            saida += c;
        }
    }
    return saida;
}

std::optional<QJsonValue> Ler(const QByteArray& texto) {
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(texto, &erro);
    if (erro.error != QJsonParseError::NoError) return std::nullopt;
    if (documento.isArray()) return QJsonValue(documento.array());
    return QJsonValue(documento.object());
}

}  // namespace

std::optional<QJsonValue> LerJsonTolerante(QByteArray texto) {
    TirarInvolucro(texto);
    // Most blocks are sound; only a broken one pays for the repair.
    if (std::optional<QJsonValue> valor = Ler(texto)) return valor;
    return Ler(Consertar(texto));
}

}  // namespace panelora
