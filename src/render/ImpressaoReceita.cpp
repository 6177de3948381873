#include "render/ImpressaoReceita.h"

#include "render/TextosPagina.h"

namespace panelora {
namespace {

constexpr double kEsquerdaFolha = 15;

// One recipe's pages; every measure is read from the surface when it is used.
class FolhaReceita {
  public:
    FolhaReceita(SuperficieDesenho& s, const ReceitaImpressa& receita, const QString& endereco)
        : s_(s), receita_(receita), endereco_(endereco) {}

    int Imprimir();

  private:
    double W() const { return s_.ScaleWidth(); }
    double H() const { return s_.ScaleHeight(); }
    double Direita() const { return W() - 5; }
    double LimiteCorpo() const { return H() - 22; }
    // Draws a body text from `topo`, going on at the top of new pages while it does not fit.
    void Fluir(double topo, QString texto);
    bool Texto(double topo, QString& texto) {
        return DesenharTexto(s_, topo, kEsquerdaFolha, Direita(), LimiteCorpo(), texto);
    }
    void ImprimirCabecalho();
    void ImprimirIngredientes();
    void ImprimirFigura();
    void ImprimirModoPreparo();
    void ImprimirRodape();
    void QuebrarPagina();

    SuperficieDesenho& s_;
    const ReceitaImpressa& receita_;
    const QString& endereco_;
    int pagina_ = 1;
    double topoFigura_ = 0;
    // The picture belongs to the first page; an ingredient list that leaves it paints it first.
    bool figuraPendente_ = false;
};

int FolhaReceita::Imprimir() {
    ImprimirCabecalho();
    topoFigura_ = s_.CurrentY() + kPassoLinha;
    figuraPendente_ = !receita_.figura.isNull();
    DesenharDetalhes(s_, receita_, kEsquerdaFolha, Direita(), LimiteCorpo());
    ImprimirIngredientes();
    if (figuraPendente_) {
        ImprimirFigura();
        // 40, not 45: the method's label then starts 4 mm below the picture.
        if (s_.CurrentY() < topoFigura_ + kAlturaFigura) s_.SetCurrentY(topoFigura_ + 40);
    }
    ImprimirModoPreparo();
    ImprimirRodape();
    return pagina_;
}

void FolhaReceita::ImprimirCabecalho() {
    s_.SetFontName(QStringLiteral("Verdana"));
    s_.SetFontSize(16);
    s_.SetFontBold(true);
    s_.SetCurrentX(0);
    s_.SetCurrentY(0);
    s_.SetScaleMode(ModoEscala::Milimetros);
    s_.SetForeColor(kAzulPagina);
    QString nome = receita_.nome;
    Texto(5, nome);
    s_.SetFontSize(9);
    s_.SetFontBold(false);
    QString origem = u'(' + receita_.origem + u')';
    Texto(s_.CurrentY() + 6, origem);
    s_.SetForeColor(Qt::black);
    s_.SetCurrentX(0);
    s_.Line({kEsquerdaFolha, s_.CurrentY() + 4.8}, {Direita(), s_.CurrentY() + 5.1}, Qt::black,
            FormaCaixa::Cheia);
    s_.SetFontSize(11);
    s_.SetFontBold(false);
}

void FolhaReceita::ImprimirIngredientes() {
    s_.SetCurrentY(s_.CurrentY() + kPassoLinha);
    s_.SetFontBold(true);
    QString titulo = QStringLiteral("Ingredientes : ");
    Texto(s_.CurrentY() + kPassoLinha, titulo);
    s_.SetFontBold(false);
    // Continued under the next page's header, as the method is; a line that would start
    // below the limit starts the next page instead.
    for (const QString& ingrediente : receita_.ingredientes) {
        if (s_.CurrentY() + kPassoLinha + s_.TextHeight(u"textoatual") > LimiteCorpo())
            QuebrarPagina();
        Fluir(s_.CurrentY() + kPassoLinha, ingrediente);
    }
}

void FolhaReceita::ImprimirFigura() {
    s_.PaintPicture(receita_.figura,
                    AreaProporcional(receita_.figura.size(),
                                     {W() - 60, topoFigura_, kLarguraFigura, kAlturaFigura}));
    figuraPendente_ = false;
}

void FolhaReceita::Fluir(double topo, QString texto) {
    while (!Texto(topo, texto)) {
        QuebrarPagina();
        topo = s_.CurrentY() + kPassoLinha;
    }
}

void FolhaReceita::ImprimirModoPreparo() {
    s_.SetFontBold(true);
    QString rotulo = QStringLiteral("Modo de Preparo : ");
    Texto(s_.CurrentY() + 2 * kPassoLinha, rotulo);
    s_.SetFontBold(false);
    QString modo = receita_.modo;
    RemoveEnter(modo);
    Fluir(s_.CurrentY() + kPassoLinha, modo);
    if (s_.CurrentY() > H() - 30) QuebrarPagina();
    if (receita_.observacao.isEmpty()) return;

    s_.SetFontBold(true);
    QString rotuloObs = QStringLiteral("Informações Adicionais : ");
    if (!Texto(s_.CurrentY() + 2 * kPassoLinha, rotuloObs)) {
        QuebrarPagina();
        s_.SetFontBold(true);
        rotuloObs = QStringLiteral("Informações Adicionais : ");
        Texto(s_.CurrentY() + 2 * kPassoLinha, rotuloObs);
    }
    if (s_.CurrentY() > LimiteCorpo()) QuebrarPagina();
    s_.SetFontBold(false);
    QString observacao = receita_.observacao;
    RemoveEnter(observacao);
    Fluir(s_.CurrentY() + kPassoLinha, observacao);
}

void FolhaReceita::ImprimirRodape() {
    s_.Line({kEsquerdaFolha, H() - 16}, {Direita(), H() - 15.7}, Qt::black, FormaCaixa::Cheia);
    s_.SetFontSize(8);
    s_.SetFontBold(true);
    const double topo = s_.CurrentY() + 1;
    s_.SetForeColor(kAzulPagina);
    DesenharLinha(s_, topo, kEsquerdaFolha, Direita(), H(), endereco_);
    const QString numero = QStringLiteral("Pag.: ") + QString::number(pagina_);
    // Ending at the right margin. The band reaches on to the page's edge: a band of exactly
    // the text's width can come out a rounding error narrower and wrap the number.
    DesenharLinha(s_, topo, Direita() - s_.TextWidth(numero), W(), H(), numero);
    s_.SetForeColor(Qt::black);
}

void FolhaReceita::QuebrarPagina() {
    // Leaving the first page: the picture goes on it before it is gone.
    if (figuraPendente_) ImprimirFigura();
    ImprimirRodape();
    ++pagina_;
    s_.NewPage();
    ImprimirCabecalho();
}

}  // namespace

int ImprimirReceita(SuperficieDesenho& objPrint, const ReceitaImpressa& receita,
                    const QString& enderecoSite) {
    return FolhaReceita(objPrint, receita, enderecoSite).Imprimir();
}

}  // namespace panelora
