#include "exchange/LeituraPacote.h"

#include "core/Windows1252.h"
#include "exchange/Base64Class.h"
#include "exchange/EscritaPacote.h"

#include <QBuffer>
#include <QImageReader>

namespace panelora {
namespace {

// Larger pictures are left out: no recipe needs one, and a hostile package could claim any.
constexpr qsizetype kMaximoFigura = 20 * 1024 * 1024;

QString DesescaparLinhas(QStringView valor) {
    return Desescapar(valor).replace(QStringLiteral("</BR\\>"), QStringLiteral("\r\n"));
}

// A number written with either "," or "." as its decimal mark; nothing when empty or not
// a number.
std::optional<double> NumeroLido(QStringView valor) {
    QString texto = Desescapar(valor).trimmed();
    texto.replace(u',', u'.');
    bool numerico = false;
    const double numero = texto.toDouble(&numerico);
    if (!numerico) return std::nullopt;
    return numero;
}

bool EhFigura(const QByteArray& bytes) {
    QBuffer dispositivo;
    dispositivo.setData(bytes);
    dispositivo.open(QIODevice::ReadOnly);
    QImageReader leitor(&dispositivo);
    const QByteArray formato = leitor.format();
    return (formato == "bmp" || formato == "jpeg" || formato == "gif" || formato == "png") &&
           leitor.size().isValid();
}

QByteArray FiguraLida(QStringView bloco) {
    if (PegarValorTag(bloco, u"FIGURA").trimmed().isEmpty()) return {};
    const QStringView base64 = PegarValorTag(bloco, u"DADOS_FIGURA");
    // Base64 takes a third more room, and its line breaks a little: far beyond that, the
    // text is not decoded at all.
    if (base64.size() > 2 * kMaximoFigura) return {};
    QByteArray bytes = Base64Class::DecodeToByteArray(base64);
    if (bytes.isEmpty() || bytes.size() > kMaximoFigura || !EhFigura(bytes)) return {};
    return bytes;
}

}  // namespace

QString TextoCampos(QByteArrayView bytes) {
    // The marks are ASCII, one byte each in Windows-1252: the bytes are split first and
    // decoded once, copying the runs between marks whole.
    QByteArray campos;
    campos.reserve(bytes.size() + bytes.size() / 16 + 2);
    const char* atual = bytes.data();
    const char* const fim = atual + bytes.size();
    while (atual < fim) {
        const char* marca = atual;
        while (marca < fim && *marca != ',' && *marca != '\r' && *marca != '\n') ++marca;
        campos.append(atual, marca - atual);
        if (marca == fim) {
            campos += "\r\n";
            break;
        }
        if (*marca == '\r' && marca + 1 < fim && marca[1] == '\n') ++marca;
        campos += "\r\n";
        atual = marca + 1;
    }
    return DecodificarWindows1252(campos);
}

QStringView PegarValorTag(QStringView texto, QStringView tag) {
    const QString abertura = u'<' + tag.toString() + u'>';
    const QString fechamento = QStringLiteral("</") + tag.toString() + u'>';
    const qsizetype inicio = texto.indexOf(abertura);
    if (inicio < 0) return {};
    const QStringView resto = texto.mid(inicio + abertura.size());
    const qsizetype fim = resto.indexOf(fechamento);
    if (fim < 0) return {};
    return resto.first(fim);
}

QString Desescapar(QStringView valor) {
    return valor.toString().replace(QStringLiteral("\\VG/"), QStringLiteral(","));
}

TextoPacote::TextoPacote(QByteArrayView bytes) : texto_(TextoCampos(bytes)) {
    const QStringView texto(texto_);
    constexpr QStringView kAbertura = u"<RECEITA>";
    qsizetype inicio = texto.indexOf(kAbertura);
    if (texto.first(inicio < 0 ? texto.size() : inicio) !=
        AssinaturaPacote() + QStringLiteral("\r\n")) {
        erro_ = ErroPacote::Invalido;
        return;
    }
    while (inicio >= 0) {
        const qsizetype corpo = inicio + kAbertura.size();
        const qsizetype proximo = texto.indexOf(kAbertura, corpo);
        blocos_.push_back(texto.mid(corpo, (proximo < 0 ? texto.size() : proximo) - corpo));
        inicio = proximo;
    }
}

QString NomeBloco(QStringView bloco) {
    return Desescapar(PegarValorTag(bloco, u"NOME")).trimmed();
}

std::optional<ReceitaPacote> LerReceitaPacote(QStringView bloco) {
    ReceitaPacote lida;
    Receita& r = lida.receita;
    r.nome = NomeBloco(bloco);
    if (r.nome.isEmpty()) return std::nullopt;
    r.classificacao = Desescapar(PegarValorTag(bloco, u"CLASSIFICACAO"));
    r.modo = DesescaparLinhas(PegarValorTag(bloco, u"MODO"));
    r.porcoes = NumeroLido(PegarValorTag(bloco, u"PORCOES"));
    r.preparo = Desescapar(PegarValorTag(bloco, u"PREPARO"));
    r.tipoCalorias = Desescapar(PegarValorTag(bloco, u"TIPO_CALORIAS")).trimmed();
    r.calorias = NumeroLido(PegarValorTag(bloco, u"CALORIAS"));
    r.tipo = NumeroLido(PegarValorTag(bloco, u"TIPO"));
    r.origem = Desescapar(PegarValorTag(bloco, u"ORIGEM"));
    r.observacao = DesescaparLinhas(PegarValorTag(bloco, u"OBSERVACAO"));
    lida.figura = FiguraLida(bloco);
    const QStringView ingredientes = PegarValorTag(bloco, u"INGREDIENTES");
    constexpr QStringView kItem = u"<ITEM>";
    for (qsizetype item = ingredientes.indexOf(kItem); item >= 0;) {
        const qsizetype corpo = item + kItem.size();
        const qsizetype proximo = ingredientes.indexOf(kItem, corpo);
        const QStringView texto =
            ingredientes.mid(corpo, (proximo < 0 ? ingredientes.size() : proximo) - corpo);
        r.ingredientes.push_back(
            NovaLinhaIngrediente(Desescapar(PegarValorTag(texto, u"QUANTIDADE")),
                                 Desescapar(PegarValorTag(texto, u"UNIDADE")),
                                 Desescapar(PegarValorTag(texto, u"INGREDIENTE"))));
        item = proximo;
    }
    return lida;
}

}  // namespace panelora
