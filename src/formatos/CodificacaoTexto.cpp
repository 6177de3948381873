#include "formatos/CodificacaoTexto.h"

#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace panelora {

struct DecodificadorTexto::Conversor {
    explicit Conversor(iconv_t aberto) : descritor(aberto) {}
    ~Conversor() { iconv_close(descritor); }
    Conversor(const Conversor&) = delete;
    Conversor& operator=(const Conversor&) = delete;

    iconv_t descritor;
};

DecodificadorTexto::DecodificadorTexto(QString nome, std::unique_ptr<Conversor> conversor)
    : nome_(std::move(nome)), conversor_(std::move(conversor)) {}

DecodificadorTexto::~DecodificadorTexto() = default;
DecodificadorTexto::DecodificadorTexto(DecodificadorTexto&&) noexcept = default;
DecodificadorTexto& DecodificadorTexto::operator=(DecodificadorTexto&&) noexcept = default;

std::optional<DecodificadorTexto> DecodificadorTexto::Criar(const QString& nome) {
    const QString maiusculo = nome.trimmed().toUpper();
    if (maiusculo == u"UTF-8" || maiusculo == u"UTF8") return DecodificadorTexto(u"UTF-8"_qs, {});
    const iconv_t descritor = iconv_open("UTF-16LE", maiusculo.toLatin1().constData());
    // iconv's own way of saying it has no such encoding.
    if (descritor == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
        return std::nullopt;
    return DecodificadorTexto(maiusculo, std::make_unique<Conversor>(descritor));
}

QString DecodificadorTexto::Decodificar(QByteArrayView bytes) {
    if (!conversor_) return QString::fromUtf8(bytes);
    QString texto(bytes.size(), Qt::Uninitialized);
    char* entrada = const_cast<char*>(bytes.data());
    size_t restante = static_cast<size_t>(bytes.size());
    char* saida = reinterpret_cast<char*>(texto.data());
    size_t livre = static_cast<size_t>(texto.size()) * sizeof(char16_t);
    iconv(conversor_->descritor, nullptr, nullptr, nullptr, nullptr);
    while (restante > 0 && iconv(conversor_->descritor, &entrada, &restante, &saida, &livre) ==
                               static_cast<size_t>(-1)) {
        // Single-byte code pages never run out of room; a byte they lack is replaced.
        if (errno != EILSEQ && errno != EINVAL) break;
        if (livre < sizeof(char16_t)) break;
        const char16_t substituto = u'\uFFFD';
        std::memcpy(saida, &substituto, sizeof substituto);
        saida += sizeof substituto;
        livre -= sizeof substituto;
        ++entrada;
        --restante;
    }
    texto.truncate(static_cast<qsizetype>(saida - reinterpret_cast<char*>(texto.data())) /
                   static_cast<qsizetype>(sizeof(char16_t)));
    return texto;
}

QString DetectarCodificacao(QByteArrayView amostra) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // A sample cut inside a character is no reason to doubt the rest.
    qsizetype fim = amostra.size();
    for (int volta = 0; volta < 3 && fim > 0 && (amostra[fim - 1] & 0xC0) == 0x80; ++volta) --fim;
    if (fim > 0 && (amostra[fim - 1] & 0xC0) == 0xC0) --fim;
    const QString decodificado = utf8.decode(amostra.first(fim));
    if (!utf8.hasError()) return u"UTF-8"_qs;
    // In code page 850 Portuguese letters sit below 0xB0 (ç 87, é 82, á A0, ó A2, ã C6, õ E4);
    // in Windows-1252 they sit from 0xC0 up, and below 0xA0 only punctuation is found.
    qsizetype baixos = 0;
    qsizetype altos = 0;
    for (const char c : amostra) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x80 && byte < 0xB0 && byte != 0x91 && byte != 0x92 && byte != 0x96 &&
             byte != 0x97) ||
            byte == 0xC6 || byte == 0xE4)
            ++baixos;
        else if (byte >= 0xC0)
            ++altos;
    }
    return baixos > altos ? u"CP850"_qs : u"WINDOWS-1252"_qs;
}

}  // namespace panelora
