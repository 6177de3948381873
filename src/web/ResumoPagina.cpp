#include "web/ResumoPagina.h"

#include "web/MarcaHtml.h"

#include <algorithm>
#include <array>
#include <utility>

namespace panelora {
namespace {

bool ForaAscii(QByteArrayView texto) {
    return std::any_of(texto.begin(), texto.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Whether the parser could read the text of the tag as `palavra`: an entity or a letter
// outside ASCII might spell it.
bool PodeDizer(QByteArrayView marca, QByteArrayView palavra) {
    return ContemSemCaixa(marca, palavra) || marca.contains('&') || ForaAscii(marca);
}

// SVG elements of plain drawings, each followed by a space: among them the page reads on as
// it does outside SVG.
constexpr QByteArrayView kElementosDesenho =
    "svg g path circle ellipse line polyline polygon rect use defs symbol lineargradient "
    "radialgradient stop clippath mask pattern image text tspan marker filter fegaussianblur "
    "feoffset feblend fecolormatrix feflood fecomposite femerge femergenode style title desc "
    "animate animatetransform ";

bool ElementoDesenho(const MarcaHtml& marca) {
    for (qsizetype i = 0, fim = 0; (fim = kElementosDesenho.indexOf(' ', i)) >= 0; i = fim + 1)
        if (marca.EhChamada(kElementosDesenho.sliced(i, fim - i))) return true;
    return false;
}

// Where the tokenizer reads on to the element's end tag as text.
std::optional<QByteArrayView> TextoBruto(const MarcaHtml& marca) {
    static constexpr std::array<QByteArrayView, 7> nomes = {
        "style", "xmp", "iframe", "noembed", "noframes", "title", "textarea"};
    for (QByteArrayView nome : nomes)
        if (marca.EhChamada(nome)) return nome;
    return std::nullopt;
}

// What a select holds without being closed or ignoring it.
bool CabeEmSelect(const MarcaHtml& marca) {
    return marca.EhChamada("option") || marca.EhChamada("optgroup") || marca.EhChamada("hr") ||
           marca.EhChamada("script");
}

// Whether an end tag named `nome` (lower case) starts at `i`: "</", the name in any case,
// then a space, '/' or '>'.
bool Fecha(QByteArrayView pagina, qsizetype i, QByteArrayView nome) {
    const qsizetype depois = i + 2 + nome.size();
    if (depois >= pagina.size() || pagina[i] != '<' || pagina[i + 1] != '/') return false;
    for (qsizetype k = 0; k < nome.size(); ++k)
        if (MinusculaAscii(pagina[i + 2 + k]) != nome[k]) return false;
    const char c = pagina[depois];
    return EspacoHtml(c) || c == '/' || c == '>';
}

// Where the text of a script starting at `j` ends: the "</script" that closes it, or the end
// of the page. After "<!--" a "<script" hides the next "</script", as the tokenizer's
// escaped states say.
qsizetype FimTextoScript(QByteArrayView pagina, qsizetype j) {
    enum class Estado { Dados, Escapado, DuploEscapado };
    const qsizetype tamanho = pagina.size();
    Estado estado = Estado::Dados;
    while (j < tamanho) {
        if (estado == Estado::Dados) {
            j = pagina.indexOf('<', j);
            if (j < 0) return tamanho;
            if (Fecha(pagina, j, "script")) return j;
            if (!pagina.sliced(j).startsWith("<!--")) {
                ++j;
                continue;
            }
            // From its dashes on, which may close the escape at once ("<!-->").
            j += 2;
            estado = Estado::Escapado;
            continue;
        }
        const char c = pagina[j];
        if (c == '-') {
            const qsizetype inicio = j;
            while (j < tamanho && pagina[j] == '-') ++j;
            if (j - inicio >= 2 && j < tamanho && pagina[j] == '>') {
                estado = Estado::Dados;
                ++j;
            }
        } else if (c == '<' && estado == Estado::Escapado) {
            if (Fecha(pagina, j, "script")) return j;
            const qsizetype depois = j + 7;
            if (depois < tamanho && ContemSemCaixa(pagina.sliced(j + 1, 6), "script") &&
                (EspacoHtml(pagina[depois]) || pagina[depois] == '/' || pagina[depois] == '>')) {
                estado = Estado::DuploEscapado;
                j = depois + 1;
            } else {
                ++j;
            }
        } else if (c == '<' && Fecha(pagina, j, "script")) {
            estado = Estado::Escapado;
            j += 9;
        } else {
            ++j;
        }
    }
    return tamanho;
}

class Varredura {
  public:
    explicit Varredura(QByteArrayView pagina) : pagina_(pagina) {}

    std::optional<QByteArray> Resumo() {
        qsizetype i = 0;
        while (!recusada_ && (i = pagina_.indexOf('<', i)) >= 0 && i + 1 < pagina_.size()) {
            const char c = pagina_[i + 1];
            if (c == '!')
                i = Declaracao(i);
            else if (c == '/')
                i = FimMarca(i);
            else if (c == '?')
                i = Comentario(i, Ate(i + 2));
            else if (LetraAscii(c))
                i = InicioMarca(i);
            else
                ++i;
        }
        if (recusada_) return std::nullopt;
        return resumo_;
    }

  private:
    // Each step returns where the scan goes on.
    qsizetype Ate(qsizetype j) const {
        const qsizetype fim = pagina_.indexOf('>', j);
        return fim < 0 ? pagina_.size() : fim + 1;
    }

    qsizetype Declaracao(qsizetype i) {
        const QByteArrayView resto = pagina_.sliced(i);
        if (resto.startsWith("<!--")) {
            const qsizetype j = i + 4;
            if (resto.sliced(4).startsWith(">")) return Comentario(i, j + 1);
            if (resto.sliced(4).startsWith("->")) return Comentario(i, j + 2);
            return Comentario(i, FimComentario(j));
        }
        if (svgAbertos_ > 0 && resto.startsWith("<![CDATA[")) {
            const qsizetype fim = pagina_.indexOf("]]>", i + 9);
            return fim < 0 ? pagina_.size() : fim + 3;
        }
        // A doctype or a comment the tokenizer makes of other markup.
        return Comentario(i, Ate(i + 2));
    }

    // Just past the first "-->" or "--!>" from `j` on, or the page's end: one pass, however
    // many comments a page holds.
    qsizetype FimComentario(qsizetype j) const {
        const qsizetype tamanho = pagina_.size();
        for (; (j = pagina_.indexOf("--", j)) >= 0; ++j) {
            if (j + 2 < tamanho && pagina_[j + 2] == '>') return j + 3;
            if (j + 3 < tamanho && pagina_[j + 2] == '!' && pagina_[j + 3] == '>') return j + 4;
        }
        return tamanho;
    }

    qsizetype Comentario(qsizetype inicio, qsizetype fim) {
        if (pagina_.sliced(inicio, fim - inicio).contains("saved from url=")) {
            // Comments after the body go to the tree's end: two could change places.
            if (std::exchange(temSalvoDe_, true)) recusada_ = true;
            resumo_ += pagina_.sliced(inicio, fim - inicio);
        }
        return fim;
    }

    qsizetype FimMarca(qsizetype i) {
        if (i + 2 >= pagina_.size()) return pagina_.size();
        const char c = pagina_[i + 2];
        // "</>" is dropped, yet the parser then mislays the name of an SVG element after it.
        if (c == '>') {
            recusada_ = true;
            return i + 3;
        }
        if (!LetraAscii(c)) return Comentario(i, Ate(i + 2));
        const std::optional<MarcaHtml> marca = LerMarcaHtml(pagina_, i + 2);
        if (!marca) return pagina_.size();
        if (svgAbertos_ > 0) {
            FimElementoSvg(*marca);
        } else if (marca->EhChamada("select")) {
            emSelect_ = false;
        } else if (marca->EhChamada("table") && tabelasAbertas_ > 0) {
            --tabelasAbertas_;
        }
        return marca->fim;
    }

    void FimElementoSvg(const MarcaHtml& marca) {
        // The parser takes a "</g/>" or "</g >" inside SVG for no end at all, and other end
        // tags may close HTML elements around the SVG, and the SVG with them.
        if (!marca.soNome || !ElementoDesenho(marca)) {
            recusada_ = true;
            return;
        }
        if (marca.EhChamada("svg")) --svgAbertos_;
        if (marca.EhChamada("svg") || marca.EhChamada("title") || marca.EhChamada("desc"))
            emIntegracaoSvg_ = false;
    }

    qsizetype InicioMarca(qsizetype i) {
        const std::optional<MarcaHtml> marca = LerMarcaHtml(pagina_, i + 1);
        if (!marca) return pagina_.size();
        const QByteArrayView texto = pagina_.sliced(i, marca->fim - i);
        if (marca->itemscope && PodeDizer(texto, "recipe")) recusada_ = true;
        if (svgAbertos_ > 0) {
            // Inside an SVG title or desc, or at any other element, HTML may start again.
            if (emIntegracaoSvg_ || !ElementoDesenho(*marca)) recusada_ = true;
            if (!marca->autoFechada && marca->EhChamada("svg")) ++svgAbertos_;
            if (!marca->autoFechada && (marca->EhChamada("title") || marca->EhChamada("desc")))
                emIntegracaoSvg_ = true;
            return marca->fim;
        }
        // A select ignores most elements, and other ones close it.
        if (emSelect_ && !CabeEmSelect(*marca)) recusada_ = true;
        if (marca->EhChamada("script")) return Script(i, *marca);
        if (const std::optional<QByteArrayView> bruto = TextoBruto(*marca))
            return FimTextoBruto(marca->fim, *bruto);
        if (marca->EhChamada("plaintext")) return pagina_.size();
        if (marca->EhChamada("meta") || marca->EhChamada("link")) {
            Guardar(i, marca->fim);
        } else if (marca->EhChamada("svg")) {
            if (!marca->autoFechada) svgAbertos_ = 1;
        } else if (marca->EhChamada("table")) {
            ++tabelasAbertas_;
        } else if (marca->EhChamada("select")) {
            emSelect_ = true;
        } else if (marca->EhChamada("template") || marca->EhChamada("frameset") ||
                   marca->EhChamada("math")) {
            recusada_ = true;
        }
        return marca->fim;
    }

    qsizetype Script(qsizetype i, const MarcaHtml& marca) {
        const qsizetype fimTexto = FimTextoScript(pagina_, marca.fim);
        qsizetype fim = pagina_.size();
        if (fimTexto < pagina_.size())
            if (const std::optional<MarcaHtml> fecho = LerMarcaHtml(pagina_, fimTexto + 2))
                fim = fecho->fim;
        if (PodeDizer(pagina_.sliced(i, marca.fim - i), "ld+json")) Guardar(i, fim);
        return fim;
    }

    qsizetype FimTextoBruto(qsizetype j, QByteArrayView nome) const {
        for (; (j = pagina_.indexOf("</", j)) >= 0; ++j)
            if (Fecha(pagina_, j, nome)) {
                const std::optional<MarcaHtml> fecho = LerMarcaHtml(pagina_, j + 2);
                return fecho ? fecho->fim : pagina_.size();
            }
        return pagina_.size();
    }

    void Guardar(qsizetype inicio, qsizetype fim) {
        // A table puts some of what it holds before itself.
        if (tabelasAbertas_ > 0) recusada_ = true;
        resumo_ += pagina_.sliced(inicio, fim - inicio);
    }

    QByteArrayView pagina_;
    QByteArray resumo_;
    bool recusada_ = false;
    int svgAbertos_ = 0;
    bool emIntegracaoSvg_ = false;  // in an SVG title or desc, whose tags are HTML
    int tabelasAbertas_ = 0;
    bool emSelect_ = false;
    bool temSalvoDe_ = false;
};

}  // namespace

std::optional<QByteArray> ResumoPagina(QByteArrayView pagina) {
    return Varredura(pagina).Resumo();
}

}  // namespace panelora
