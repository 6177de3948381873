/*
 * Lays the recipe out from top to bottom in millimetres, each block placed from the CurrentY the
 * previous one left, so the order of the calls is the layout. Once the closing rule is drawn the
 * scale changes to twips, and the final position gives the canvas height and the button's top. A
 * separate calculation turns such a height into scroll bar values.
 */
#include "render/PaginaReceita.h"

#include "render/TextosPagina.h"

#include <algorithm>
#include <cmath>

namespace panelora {
namespace {

constexpr double kEsquerdaPagina = 3;
// In millimetres, far below the canvas, whose 66150 twips are about 1167 mm, so text here does not
// run into the limit.
constexpr double kLimite = 32000;
constexpr int kMaximoRolagem = 32767;

void Fonte(SuperficieDesenho& s, double pontos, bool negrito) {
    s.SetFontName(QStringLiteral("Verdana"));
    s.SetFontSize(pontos);
    s.SetFontBold(negrito);
}

}  // namespace

PaginaDesenhada DesenharPaginaReceita(SuperficieDesenho& s, const ReceitaImpressa& receita) {
    s.Cls();
    s.SetScaleMode(ModoEscala::Milimetros);
    const double direita = std::round(s.ScaleWidth() - 3);
    const auto texto = [&](double topo, const QString& valor) {
        DesenharLinha(s, topo, kEsquerdaPagina, direita, kLimite, valor);
    };

    Fonte(s, 15, true);
    s.SetForeColor(kAzulPagina);
    s.SetCurrentX(0);
    s.SetCurrentY(0);
    texto(2, receita.nome);
    s.SetCurrentX(0);
    Fonte(s, 8, true);
    texto(s.CurrentY() + 6, u'(' + receita.origem + u')');
    s.Line({kEsquerdaPagina, s.CurrentY() + 4.5}, {direita, s.CurrentY() + 4.8}, Qt::black,
           FormaCaixa::Cheia);

    s.SetForeColor(Qt::black);
    // The same step down that the first details row takes, so the picture's top lines up with it.
    // Kept now because CurrentY has moved on by the time the picture is painted.
    const double topoFigura = s.CurrentY() + kPassoLinha;
    Fonte(s, 9, true);
    const double topoRendimento = DesenharDetalhes(s, receita, kEsquerdaPagina, direita, kLimite);

    s.SetCurrentY(s.CurrentY() + kPassoLinha);
    s.SetFontBold(true);
    texto(s.CurrentY() + kPassoLinha, QStringLiteral("Ingredientes : "));
    s.SetFontBold(false);
    for (const QString& ingrediente : receita.ingredientes)
        texto(s.CurrentY() + kPassoLinha, ingrediente);

    if (!receita.figura.isNull()) {
        s.PaintPicture(receita.figura, AreaProporcional(receita.figura.size(),
                                                        {direita - kLarguraFigura, topoFigura,
                                                         kLarguraFigura, kAlturaFigura}));
        // PaintPicture leaves the position alone, so a list shorter than the picture must be
        // pushed down past it; a longer list keeps its own end.
        s.SetCurrentY(std::max(s.CurrentY(), topoFigura + kAlturaFigura));
    }

    s.SetFontBold(true);
    texto(s.CurrentY() + 2 * kPassoLinha, QStringLiteral("Modo de Preparo : "));
    s.SetFontBold(false);
    QString modo = receita.modo;
    RemoveEnter(modo);
    texto(s.CurrentY() + kPassoLinha, modo);

    if (!receita.observacao.isEmpty()) {
        s.SetFontBold(true);
        texto(s.CurrentY() + 2 * kPassoLinha, QStringLiteral("Informações Adicionais : "));
        s.SetFontBold(false);
        QString observacao = receita.observacao;
        RemoveEnter(observacao);
        texto(s.CurrentY() + kPassoLinha, observacao);
    }
    s.Line({kEsquerdaPagina, s.CurrentY() + 6.8}, {direita, s.CurrentY() + 7.1}, Qt::black,
           FormaCaixa::Cheia);

    // The surface converts its own position here, but topoRendimento is a plain number still in
    // millimetres and needs converting by hand.
    s.SetScaleMode(ModoEscala::Twips);
    const double fim = s.CurrentY();
    const double rendimento =
        ConverterEscala(topoRendimento, ModoEscala::Milimetros, ModoEscala::Twips);
    // With the drawing ending at 5000, a changeable recipe gets its button at 5100 and a height of
    // 5550; any other gets 5150 and no button.
    if (receita.alteravel) return {fim + 550, fim + 100, rendimento};
    return {fim + 150, std::nullopt, rendimento};
}

RolagemPagina CalcularRolagem(double altura) {
    const double extra = altura - kAlturaVisivelPagina;
    if (extra < 0) return {};
    RolagemPagina rolagem;
    rolagem.habilitada = true;
    // Capped before the steps are derived, so they follow the reachable range: a height of 10150
    // gives 4000, 2000 and 200, while 50000 gives 32767, 16384 and 1638.
    rolagem.maximo = static_cast<int>(std::min<double>(std::round(extra), kMaximoRolagem));
    rolagem.passoGrande = static_cast<int>(std::lround(rolagem.maximo / 2.0));
    rolagem.passoPequeno = static_cast<int>(std::lround(rolagem.maximo / 2.0 / 10.0));
    return rolagem;
}

}  // namespace panelora
