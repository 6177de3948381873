#include "exchange/LeituraPacote.h"

#include "core/Windows1252.h"
#include "exchange/Base64Class.h"
#include "livro/ArquivoFigura.h"

#include <algorithm>

namespace panelora {
namespace {

// Larger pictures are left out: no recipe needs one, and a hostile package could claim any.
constexpr qsizetype kMaximoFigura = 20 * 1024 * 1024;

bool EhMarca(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// The field text of `bytes`; `fimDoTexto` when they end the package, where a last field
// without a mark still gets its CR LF.
QString Campos(QByteArrayView bytes, bool fimDoTexto) {
    // A package is mostly pictures' Base64: long runs between marks, each decoded whole
    // straight into the text, which is sized once. A comma or a lone CR or LF becomes CR LF,
    // one character longer.
    const char* const inicio = bytes.data();
    const char* const fim = inicio + bytes.size();
    qsizetype tamanho = bytes.size();
    for (const char* c = inicio; c != fim; ++c)
        if (*c == ',' || (*c == '\r' && (c + 1 == fim || c[1] != '\n')) ||
            (*c == '\n' && (c == inicio || c[-1] != '\r')))
            ++tamanho;
    const bool marcaFinal = fimDoTexto && !bytes.isEmpty() && !EhMarca(bytes.back());
    if (marcaFinal) tamanho += 2;
    QString texto(tamanho, Qt::Uninitialized);
    char16_t* saida = reinterpret_cast<char16_t*>(texto.data());
    for (const char* atual = inicio; atual != fim;) {
        const char* const marca = std::find_if(atual, fim, EhMarca);
        saida = DecodificarWindows1252(QByteArrayView(atual, marca - atual), saida);
        if (marca == fim) break;
        *saida++ = u'\r';
        *saida++ = u'\n';
        atual = marca + (*marca == '\r' && marca + 1 != fim && marca[1] == '\n' ? 2 : 1);
    }
    if (marcaFinal) {
        *saida++ = u'\r';
        *saida++ = u'\n';
    }
    Q_ASSERT(saida == reinterpret_cast<const char16_t*>(texto.constData()) + tamanho);
    return texto;
}

QString Valor(QByteArrayView bloco, QByteArrayView tag) {
    return Desescapar(TextoValor(PegarValorTag(bloco, tag)));
}

QString ValorLinhas(QByteArrayView bloco, QByteArrayView tag) {
    return Valor(bloco, tag).replace(QStringLiteral("</BR\\>"), QStringLiteral("\r\n"));
}

// A number written with either "," or "." as its decimal mark; nothing when empty or not
// a number.
std::optional<double> NumeroLido(QByteArrayView bloco, QByteArrayView tag) {
    QString texto = Valor(bloco, tag).trimmed();
    texto.replace(u',', u'.');
    bool numerico = false;
    const double numero = texto.toDouble(&numerico);
    if (!numerico) return std::nullopt;
    return numero;
}

}  // namespace

QString TextoCampos(QByteArrayView bytes) {
    return Campos(bytes, true);
}

QString TextoValor(QByteArrayView valor) {
    return Campos(valor, false);
}

QByteArrayView PegarValorTag(QByteArrayView bloco, QByteArrayView tag) {
    const QByteArray abertura = '<' + tag.toByteArray() + '>';
    const QByteArray fechamento = "</" + tag.toByteArray() + '>';
    const qsizetype inicio = bloco.indexOf(abertura);
    if (inicio < 0) return {};
    const QByteArrayView resto = bloco.sliced(inicio + abertura.size());
    const qsizetype fim = resto.indexOf(fechamento);
    if (fim < 0) return {};
    return resto.first(fim);
}

QString Desescapar(QStringView valor) {
    return valor.toString().replace(QStringLiteral("\\VG/"), QStringLiteral(","));
}

QString NomeBloco(QByteArrayView bloco) {
    return Valor(bloco, "NOME").trimmed();
}

std::optional<Receita> LerReceitaPacote(QByteArrayView bloco) {
    Receita r;
    r.nome = NomeBloco(bloco);
    if (r.nome.isEmpty()) return std::nullopt;
    r.classificacao = Valor(bloco, "CLASSIFICACAO");
    r.modo = ValorLinhas(bloco, "MODO");
    r.porcoes = NumeroLido(bloco, "PORCOES");
    r.preparo = Valor(bloco, "PREPARO");
    r.tipoCalorias = Valor(bloco, "TIPO_CALORIAS").trimmed();
    r.calorias = NumeroLido(bloco, "CALORIAS");
    r.tipo = NumeroLido(bloco, "TIPO");
    r.origem = Valor(bloco, "ORIGEM");
    r.observacao = ValorLinhas(bloco, "OBSERVACAO");
    const QByteArrayView ingredientes = PegarValorTag(bloco, "INGREDIENTES");
    constexpr QByteArrayView kItem = "<ITEM>";
    for (qsizetype item = ingredientes.indexOf(kItem); item >= 0;) {
        const qsizetype corpo = item + kItem.size();
        const qsizetype proximo = ingredientes.indexOf(kItem, corpo);
        const QByteArrayView texto =
            ingredientes.sliced(corpo, (proximo < 0 ? ingredientes.size() : proximo) - corpo);
        r.ingredientes.push_back(NovaLinhaIngrediente(
            Valor(texto, "QUANTIDADE"), Valor(texto, "UNIDADE"), Valor(texto, "INGREDIENTE")));
        item = proximo;
    }
    return r;
}

QByteArray LerFiguraPacote(QByteArrayView bloco) {
    if (TextoValor(PegarValorTag(bloco, "FIGURA")).trimmed().isEmpty()) return {};
    const QByteArrayView base64 = PegarValorTag(bloco, "DADOS_FIGURA");
    // Base64 takes a third more room, and its line breaks a little: far beyond that, the
    // text is not decoded at all.
    if (base64.size() > 2 * kMaximoFigura) return {};
    // Line ends are skipped from the bytes as from the text; only a comma, which the text
    // turns into a line end, needs the text.
    QByteArray bytes = base64.contains(',') ? Base64Class::DecodeToByteArray(TextoValor(base64))
                                            : Base64Class::DecodeToByteArray(base64);
    if (bytes.isEmpty() || bytes.size() > kMaximoFigura || !EhFigura(bytes)) return {};
    return bytes;
}

}  // namespace panelora
