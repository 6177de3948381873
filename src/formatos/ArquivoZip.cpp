/*
 * Reads zip archives through libzip's function table and inflates gzip streams with zlib, handing
 * both back as bytes in memory. Abrir takes the table from BibliotecaZip and keeps it beside the
 * open handle, which Nomes and Ler then share. Both unpacking loops work in 64 KiB steps and check
 * the caller's limit before each append, so a failure gives no partial result.
 */
#include "formatos/ArquivoZip.h"

#include "formatos/BibliotecaZip.h"

#include <QFile>

#include <zlib.h>

namespace panelora {

struct ArquivoZip::Aberto {
    Aberto(const FuncoesZip& funcoes, zip_t* aberto) : zip(funcoes), arquivo(aberto) {}
    // Discard closes the archive without writing anything back.
    ~Aberto() { zip.descartar(arquivo); }
    Aberto(const Aberto&) = delete;
    Aberto& operator=(const Aberto&) = delete;

    const FuncoesZip& zip;
    zip_t* arquivo;
};

ArquivoZip::ArquivoZip(std::unique_ptr<Aberto> aberto) : aberto_(std::move(aberto)) {}
// Defaulted here, where Aberto is complete, as unique_ptr needs to delete it. A moved-from object
// holds no archive, so Nomes and Ler must not be called on it.
ArquivoZip::~ArquivoZip() = default;
ArquivoZip::ArquivoZip(ArquivoZip&&) noexcept = default;
ArquivoZip& ArquivoZip::operator=(ArquivoZip&&) noexcept = default;

std::optional<ArquivoZip> ArquivoZip::Abrir(const QString& caminho) {
    const FuncoesZip* zip = BibliotecaZip();
    if (!zip) return std::nullopt;
    int erro = 0;
    zip_t* arquivo = zip->abrir(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!arquivo) return std::nullopt;
    return ArquivoZip(std::make_unique<Aberto>(*zip, arquivo));
}

QStringList ArquivoZip::Nomes() const {
    QStringList nomes;
    const FuncoesZip& zip = aberto_->zip;
    const zip_int64_t total = zip.quantidade(aberto_->arquivo, 0);
    for (zip_int64_t i = 0; i < total; ++i)
        if (const char* nome = zip.nome(aberto_->arquivo, static_cast<zip_uint64_t>(i), 0))
            nomes << QString::fromUtf8(nome);
    return nomes;
}

std::optional<QByteArray> ArquivoZip::Ler(const QString& nome, qint64 limite) const {
    const FuncoesZip& zip = aberto_->zip;
    zip_file_t* entrada = zip.abrirEntrada(aberto_->arquivo, nome.toUtf8().constData(), 0);
    if (!entrada) return std::nullopt;
    // Closes the entry on every return below.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> fechar(entrada, zip.fecharEntrada);
    QByteArray bytes;
    char bloco[64 * 1024];
    for (;;) {
        const zip_int64_t lidos = zip.ler(entrada, bloco, sizeof bloco);
        if (lidos < 0) return std::nullopt;
        // An empty entry ends here at once: empty bytes, not an absent result.
        if (lidos == 0) return bytes;
        // Read, not trusted from the header: a bomb claims little and unpacks much.
        if (bytes.size() + lidos > limite) return std::nullopt;
        bytes.append(bloco, static_cast<qsizetype>(lidos));
    }
}

bool PareceZip(const QByteArray& inicio) {
    // The second signature opens an archive without entries.
    return inicio.startsWith("PK\x03\x04") || inicio.startsWith("PK\x05\x06");
}

std::optional<QByteArray> DescompactarGzip(const QByteArray& bytes, qint64 limite) {
    z_stream fluxo{};
    // 16 + the window: the gzip wrapper, checked with its own trailer.
    if (inflateInit2(&fluxo, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    fluxo.avail_in = static_cast<uInt>(bytes.size());
    QByteArray saida;
    char bloco[64 * 1024];
    int codigo = Z_OK;
    while (codigo == Z_OK) {
        fluxo.next_out = reinterpret_cast<Bytef*>(bloco);
        fluxo.avail_out = sizeof bloco;
        codigo = inflate(&fluxo, Z_NO_FLUSH);
        const auto produzidos = static_cast<qsizetype>(sizeof bloco - fluxo.avail_out);
        // With a limit of 100000, the first 65536 bytes fit and a second full block, making
        // 131072, is refused. Overwriting the code also refuses a stream that ends in that very
        // block.
        if (saida.size() + produzidos > limite)
            codigo = Z_MEM_ERROR;
        else
            saida.append(bloco, produzidos);
        if (codigo == Z_BUF_ERROR && fluxo.avail_in == 0) break;
    }
    inflateEnd(&fluxo);
    // Input cut short never reaches the stream's end, so what was unpacked so far is dropped.
    if (codigo != Z_STREAM_END) return std::nullopt;
    return saida;
}

}  // namespace panelora
