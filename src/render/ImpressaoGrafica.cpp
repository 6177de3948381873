#include "render/ImpressaoGrafica.h"

#include "core/Windows1252.h"

#include <algorithm>

namespace panelora {
namespace {

constexpr QChar kCR = u'\r';
constexpr QChar kTab = u'\t';
constexpr QChar kEspaco = u' ';

// The break rules judge characters by their code-page value: "~", 127 to 160 (the
// typographic quotes and dashes among them), space and control characters are not printable.
bool Imprimivel(QChar c) {
    const int codigo = c.unicode() < 0x80
                           ? c.unicode()
                           : static_cast<unsigned char>(CodificarWindows1252({&c, 1}).front());
    return (codigo >= 33 && codigo <= 125) || codigo >= 161;
}

QStringView SemEspacosFinais(QStringView linha) {
    while (linha.endsWith(kEspaco)) linha.chop(1);
    return linha;
}

// One call's layout. Positions count from 1, as the break rules are stated over them.
class Diagramacao {
  public:
    Diagramacao(SuperficieDesenho& superficie, double esquerda, double direita, QStringView texto)
        : s_(superficie), esquerda_(esquerda), largura_(direita - esquerda), texto_(texto) {}

    // True when it stopped at the limit; the rest of the text follows Posicao().
    bool DesenharAteLimite(double topo, double limite);
    qsizetype Posicao() const { return posicao_; }

  private:
    qsizetype Tamanho() const { return texto_.size(); }
    QChar Em(qsizetype p) const { return texto_[p - 1]; }
    // Characters de..ate; empty when ate < de.
    QStringView Trecho(qsizetype de, qsizetype ate) const {
        return texto_.sliced(de - 1, std::max<qsizetype>(ate - de + 1, 0));
    }
    qsizetype ProximoCR(qsizetype de);
    qsizetype PrimeiroExcesso(qsizetype de, qsizetype ate) const;
    QStringView Quebrar(qsizetype inicio);
    qsizetype InicioQuebra(QStringView varrida, qsizetype inicio) const;
    void Justificar(QStringView linha, double topo);
    void Imprimir(QStringView peca, double x, double topo);

    SuperficieDesenho& s_;
    const double esquerda_;
    const double largura_;
    const QStringView texto_;
    qsizetype posicao_ = 0;
    // 0 while the line goes on with a word that was cut at the band's edge.
    qsizetype inicioLinha_ = 1;
    qsizetype cr_ = 0;
};

bool Diagramacao::DesenharAteLimite(double topo, double limite) {
    // The line height is subtracted here and added back before each line, so the first
    // line's top is exactly `topo`.
    s_.SetCurrentY(topo - s_.TextHeight(u"ABZgzhj"));
    bool noLimite = false;
    do {
        const qsizetype inicio = posicao_ + 1;
        const qsizetype cr = ProximoCR(inicio);
        const bool terminaEmCR = cr <= Tamanho();
        const qsizetype ultimo = terminaEmCR ? cr - 1 : Tamanho();
        const qsizetype excesso = PrimeiroExcesso(inicio, ultimo);
        QStringView linha;
        if (excesso != 0) {
            posicao_ = excesso;
            linha = Quebrar(inicio);
        } else {
            posicao_ = terminaEmCR ? cr : std::max(ultimo, inicio);
            linha = Trecho(inicio, ultimo);
        }
        linha = SemEspacosFinais(linha);
        s_.SetCurrentY(s_.CurrentY() + s_.TextHeight(linha));
        const double topoLinha = s_.CurrentY();
        noLimite = topoLinha + s_.TextHeight(u"textoatual") > limite;
        if (excesso != 0) {
            Justificar(linha, topoLinha);
        } else {
            Imprimir(linha, esquerda_, topoLinha);
            if (terminaEmCR) {
                ++posicao_;  // the LF
                inicioLinha_ = posicao_ + 1;
            }
        }
    } while (posicao_ < Tamanho() && !noLimite);
    return noLimite;
}

// The first CR at or after `de`, or one past the end. Kept between lines so that a long
// paragraph is searched once, not once per line.
qsizetype Diagramacao::ProximoCR(qsizetype de) {
    if (cr_ < de) {
        const qsizetype indice = texto_.indexOf(kCR, de - 1);
        cr_ = indice < 0 ? Tamanho() + 1 : indice + 1;
    }
    return cr_;
}

// The first p in de..ate where characters de..p are wider than the band, or 0. A width
// only grows as characters are added, so a galloping search finds the same p as measuring
// after every character, with a number of measures logarithmic in the line's length.
qsizetype Diagramacao::PrimeiroExcesso(qsizetype de, qsizetype ate) const {
    const auto excede = [&](qsizetype p) { return s_.TextWidth(Trecho(de, p)) > largura_; };
    qsizetype cabe = de - 1;
    qsizetype passo = 1;
    qsizetype excesso = 0;
    while (excesso == 0) {
        if (cabe >= ate) return 0;
        const qsizetype p = std::min(cabe + passo, ate);
        (excede(p) ? excesso : cabe) = p;
        passo *= 2;
    }
    while (excesso - cabe > 1) {
        const qsizetype meio = cabe + (excesso - cabe) / 2;
        (excede(meio) ? excesso : cabe) = meio;
    }
    return excesso;
}

// The line scanned from `inicio` to the position is too wide: keep what fits, and move the
// position to where the next line takes over.
QStringView Diagramacao::Quebrar(qsizetype inicio) {
    const QStringView varrida = Trecho(inicio, posicao_);
    const qsizetype indice = varrida.lastIndexOf(kEspaco);
    if (varrida.endsWith(kEspaco)) {
        inicioLinha_ = posicao_;
        return varrida.chopped(1);
    }
    if (indice < 0) {
        // No space to break at: cut the word at the edge, keeping one character at least
        // so that every line moves on.
        const QStringView cortada = varrida.size() > 1 ? varrida.chopped(1) : varrida;
        posicao_ = inicio + cortada.size() - 1;
        inicioLinha_ = 0;
        return cortada;
    }
    const qsizetype ultimoEspaco = inicio + indice;
    const QStringView linha = Trecho(InicioQuebra(varrida, inicio), ultimoEspaco - 1);
    posicao_ = inicioLinha_ = ultimoEspaco;
    return linha;
}

// Where a line broken at its last space begins. The line start is either the space the
// previous line broke at or a paragraph's first character, and the rules tell them apart
// by the characters around it.
qsizetype Diagramacao::InicioQuebra(QStringView varrida, qsizetype inicio) const {
    if (inicioLinha_ == 0) return inicio;
    if (inicioLinha_ == 1 || varrida.startsWith(kTab)) return inicioLinha_;
    if (Imprimivel(Em(inicioLinha_ - 1))) return inicioLinha_ + 1;
    if (Em(inicioLinha_) != kEspaco) return inicioLinha_;
    return inicioLinha_ + 1;
}

void Diagramacao::Justificar(QStringView linha, double topo) {
    // The slack goes to the spaces the drawn line holds, so its last word ends at the
    // band's right edge; a single word has nowhere to spread and stays flush left.
    const qsizetype espacos = linha.count(kEspaco);
    if (espacos == 0) {
        Imprimir(linha, esquerda_, topo);
        return;
    }
    const double folga = (largura_ - s_.TextWidth(linha)) / static_cast<double>(espacos);
    double x = esquerda_;
    qsizetype inicioPalavra = 0;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        if (linha[i] != kEspaco) continue;
        const QStringView peca = linha.sliced(inicioPalavra, i + 1 - inicioPalavra);
        Imprimir(peca, x, topo);
        x = s_.CurrentX() + folga;  // Print has just measured the piece
        inicioPalavra = i + 1;
    }
    Imprimir(linha.sliced(inicioPalavra), x, topo);
}

void Diagramacao::Imprimir(QStringView peca, double x, double topo) {
    s_.SetCurrentY(topo);
    s_.SetCurrentX(x);
    s_.Print(peca);
}

}  // namespace

bool ImprimirTextoJustificado(SuperficieDesenho& superficie, double topo, double esquerda,
                              double direita, double limite, QString& texto) {
    Diagramacao diagramacao(superficie, esquerda, direita, texto);
    if (!diagramacao.DesenharAteLimite(topo, limite)) return true;
    // The rest, without its leading control characters, replaces the text in place; a rest
    // of nothing but control characters leaves it empty, and the whole text counts as drawn.
    qsizetype inicioResto = std::min(diagramacao.Posicao(), texto.size());
    while (inicioResto < texto.size() && texto[inicioResto].unicode() < 32) ++inicioResto;
    texto.remove(0, inicioResto);
    return texto.isEmpty();
}

}  // namespace panelora
