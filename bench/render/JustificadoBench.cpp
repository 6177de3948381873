// Our justified text routine drawing a 100,000-character method on the painter surface,
// beside QTextLayout laying out and drawing the same text, justified, in the same band with
// the same font on the same image.
#include "render/ImpressaoGrafica.h"
#include "render/SuperficiePintor.h"
#include "support/Medicao.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace {

constexpr double kMeta = 1.5;
constexpr double kEsquerda = 3;
constexpr double kDireita = 183;  // millimetres, the screen page's band
constexpr double kPontos = 9;

// Paragraphs of ordinary words, as long methods are written.
QString Metodo() {
    const QStringList palavras = {u"Misture"_qs, u"a"_qs,      u"farinha"_qs, u"com"_qs,
                                  u"os"_qs,      u"ovos"_qs,   u"batidos"_qs, u"e"_qs,
                                  u"leve"_qs,    u"ao"_qs,     u"forno"_qs,   u"médio"_qs,
                                  u"até"_qs,     u"dourar"_qs, u"bem."_qs};
    QString texto;
    for (int i = 0; texto.size() < 100000; ++i) {
        texto += palavras[i % palavras.size()];
        texto += i % 97 == 96 ? u"\r\n"_qs : u" "_qs;
    }
    return texto.left(100000);
}

QImage Pagina() {
    QImage imagem(720, 1000, QImage::Format_RGB32);
    imagem.setDotsPerMeterX(3780);
    imagem.setDotsPerMeterY(3780);
    imagem.fill(Qt::white);
    return imagem;
}

void Nosso(QImage& imagem, const QString& metodo) {
    panelora::SuperficiePintor superficie(imagem);
    superficie.SetScaleMode(panelora::ModoEscala::Milimetros);
    superficie.SetFontSize(kPontos);
    QString texto = metodo;
    panelora::ImprimirTextoJustificado(superficie, 2, kEsquerda, kDireita, 32000, texto);
}

void Deles(QImage& imagem, const QString& metodo) {
    QFont fonte(u"Verdana"_qs);
    fonte.setPointSizeF(kPontos);
    QPainter pintor(&imagem);
    pintor.setFont(fonte);
    const double pxPorMm = imagem.logicalDpiX() / 25.4;
    QTextOption opcao(Qt::AlignJustify);
    opcao.setWrapMode(QTextOption::WordWrap);
    double y = 2 * pxPorMm;
    for (const QString& paragrafo : metodo.split(u"\r\n"_qs)) {
        QTextLayout layout(paragrafo, fonte, &imagem);
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
            linha.setLineWidth((kDireita - kEsquerda) * pxPorMm);
            linha.setPosition({0, y});
            y += linha.height();
        }
        layout.endLayout();
        layout.draw(&pintor, {kEsquerda * pxPorMm, 0});
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication aplicacao(argc, argv);
    const QString metodo = Metodo();
    QImage nossa = Pagina();
    QImage deles = Pagina();
    double melhorNosso = std::numeric_limits<double>::max();
    double melhorDeles = melhorNosso;
    // Rounds alternate between the two sides, so a busy machine weighs on both alike.
    for (int i = 0; i < 5; ++i) {
        melhorDeles =
            std::min(melhorDeles, panelora::bench::MelhorTempo([&] { Deles(deles, metodo); }, 1));
        melhorNosso =
            std::min(melhorNosso, panelora::bench::MelhorTempo([&] { Nosso(nossa, metodo); }, 1));
    }
    panelora::bench::ImprimirRazao("justified_text", melhorNosso, melhorDeles, kMeta);
    return 0;
}
