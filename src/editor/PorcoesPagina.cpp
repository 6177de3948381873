/*
 * Shows a recipe at a chosen number of servings and stores the scaled result as a new recipe on
 * request. MostrarReceita keeps a copy of the recipe and fills the combo from opcoes_ in the same
 * order, so the combo's index is also the index into opcoes_.opcoes. Drawing and saving both go
 * through Escalada, which scales the kept copy afresh, so factors do not pile up from one choice
 * to the next.
 */
#include "editor/PorcoesPagina.h"

#include "core/ControlesTela.h"
#include "core/GravacaoProtegida.h"
#include "core/MostrarErro.h"
#include "core/Processamento.h"
#include "core/Twips.h"
#include "render/LoteImpressao.h"
#include "render/VisaoPaginaReceita.h"

#include <QComboBox>
#include <QPushButton>

#include <cmath>

namespace panelora {
namespace {

constexpr int kLarguraPorcoes = 1650;
constexpr int kAlturaControle = 330;
constexpr int kLarguraSalvar = 2850;
// The combo's text sits on the row's text line.
constexpr int kAcimaDaLinha = 45;

}  // namespace

// Both controls start at 0, 0 because Desenhar places them after the page is drawn. This object is
// a child of the page and is destroyed with it.
PorcoesPagina::PorcoesPagina(ContextoTela& contexto, VisaoPaginaReceita& pagina)
    : QObject(&pagina),
      contexto_(contexto),
      pagina_(pagina),
      cmbPorcoes_(CriarControle<QComboBox>(pagina.picViewDados(), "cmbPorcoes",
                                           RetanguloTwips(0, 0, kLarguraPorcoes, kAlturaControle),
                                           QStringLiteral("Quantidades para outro rendimento"))),
      cmdSalvarNovaReceita_(CriarComTexto<QPushButton>(
          pagina.picViewDados(), "cmdSalvarNovaReceita",
          QStringLiteral("Salvar como &Nova Receita"),
          RetanguloTwips(0, 0, kLarguraSalvar, kAlturaControle),
          QStringLiteral("Grava uma nova receita com essas quantidades"))) {
    cmdSalvarNovaReceita_->hide();
    // activated fires for the user's choices, not for setCurrentIndex, so MostrarReceita can fill
    // the combo without a redraw and calls Desenhar itself.
    connect(cmbPorcoes_, &QComboBox::activated, this, &PorcoesPagina::cmbPorcoes_Click);
    connect(cmdSalvarNovaReceita_, &QPushButton::clicked, this,
            &PorcoesPagina::cmdSalvarNovaReceita_Click);
}

void PorcoesPagina::MostrarReceita(const std::optional<Receita>& receita) {
    receita_ = receita;
    opcoes_ = OpcoesDePorcoes(receita ? receita->porcoes : std::nullopt);
    cmbPorcoes_->clear();
    for (const OpcaoPorcoes& opcao : opcoes_.opcoes) cmbPorcoes_->addItem(opcao.texto);
    cmbPorcoes_->setCurrentIndex(opcoes_.indiceGuardada);
    Desenhar();
}

Receita PorcoesPagina::Escalada() const {
    const EscalaPedida& escala =
        opcoes_.opcoes[static_cast<size_t>(cmbPorcoes_->currentIndex())].escala;
    // An option that gives no factor counts as 1, and at 1 the recipe is returned without going
    // through EscalarReceita.
    const double fator = FatorDaEscala(*receita_, escala).value_or(1);
    return fator == 1 ? *receita_ : EscalarReceita(*receita_, fator);
}

void PorcoesPagina::Desenhar() {
    // Drawing comes first: the position of the servings line, read below, belongs to the page just
    // drawn.
    ExecutarProtegido(contexto_.dialogos, [&] {
        pagina_.CarregarPreviewReceita(
            receita_
                ? ReceitaImpressaGuardada(contexto_.livro, Escalada(), contexto_.separadorDecimal)
                : ReceitaImpressa{});
    });
    const bool mostrar = receita_.has_value();
    cmbPorcoes_->setVisible(mostrar);
    cmdSalvarNovaReceita_->setVisible(mostrar &&
                                      cmbPorcoes_->currentIndex() != opcoes_.indiceGuardada);
    // In twips: a line at 1000.4 rounds to 1000, which puts the combo at 955 and the button at 955
    // + 330 + 30 = 1315.
    const int topo = static_cast<int>(std::lround(pagina_.Pagina().topoRendimento)) - kAcimaDaLinha;
    cmbPorcoes_->move(Px(static_cast<int>(kEsquerdaPorcoes)), Px(topo));
    cmdSalvarNovaReceita_->move(Px(static_cast<int>(kEsquerdaPorcoes)),
                                Px(topo + kAlturaControle + 30));
}

void PorcoesPagina::cmbPorcoes_Click() {
    if (receita_) Desenhar();
}

void PorcoesPagina::cmdSalvarNovaReceita_Click() {
    if (!receita_ || contexto_.processamento.blnProcessando()) return;
    Receita copia = Escalada();
    copia.nome = NomeCopiaEscalada(
        receita_->nome, opcoes_.opcoes[static_cast<size_t>(cmbPorcoes_->currentIndex())]);
    // A new recipe of the cook's own, dated today, with a copy of the picture.
    copia.id.reset();
    copia.tipo.reset();
    copia.data = {};
    const QString figura =
        copia.figura.isEmpty() ? QString() : contexto_.livro.CaminhoFigura(copia.figura);
    // The stored picture is handed over as a file to bring in, because the new recipe has no
    // picture of its own yet.
    const EstadoFigura estado =
        figura.isEmpty() ? EstadoFigura::Nenhuma() : EstadoFigura::Arquivo(figura);
    qint64 id = 0;
    // Held until the function returns, so the busy mark also covers the slots run directly by
    // CopiaGravada.
    const MarcaOcupado ocupado(contexto_.processamento);
    if (ExecutarGravacao(contexto_.dialogos, [&] {
            id = contexto_.livro.GravarReceita(copia, estado, contexto_.hoje());
        }))
        Q_EMIT CopiaGravada(id);
}

}  // namespace panelora
