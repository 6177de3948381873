/*
 * Holds the fields for servings, calories and preparation time, with two radio buttons telling
 * whether the calories are for the recipe or for a serving. The text fields are handed out as they
 * are, and their contents are read and converted by the caller. The calorie choice goes through
 * TipoCalorias and DefinirTipoCalorias, which turn the buttons into a short code and back.
 */
#include "editor/QuadroValores.h"

#include "core/ControlesTela.h"
#include "core/FiltroTecladoQt.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace panelora {
namespace {

// The limit counts characters, separator included: with a limit of 5, "12,50" just fits. The key
// filter works on typing according to the mode.
QLineEdit* CriarCampo(QWidget* pai, const char* nome, const QRect& area, const QString& dica,
                      int limite, ModoTecla modo, QChar separadorDecimal) {
    auto* campo = CriarControle<QLineEdit>(pai, nome, area, dica);
    campo->setMaxLength(limite);
    AplicarFiltroTeclas(campo, modo, separadorDecimal);
    return campo;
}

}  // namespace

// The members are built in the order the header declares them, not the order written here. Qt by
// default tabs through sibling widgets in order of creation, so moving a declaration can change
// the Tab order.
QuadroValores::QuadroValores(QChar separadorDecimal, QWidget* pai)
    : QGroupBox(QStringLiteral(" Valores de Referência :"), pai),
      txtPorcoes_(CriarCampo(this, "txtPorcoes", RetanguloTwips(1260, 300, 700, 315),
                             QStringLiteral("Número de Rendimentos da Receita"), 5,
                             ModoTecla::Numerico, separadorDecimal)),
      optReceita_(CriarComTexto<QRadioButton>(this, "optReceita", QStringLiteral("Receita"),
                                              RetanguloTwips(1260, 750, 1000, 300),
                                              QStringLiteral("Total de Calorias por Receita"))),
      optPorcao_(CriarComTexto<QRadioButton>(
          this, "optPorcao", QStringLiteral("Porção"), RetanguloTwips(2280, 750, 1000, 300),
          QStringLiteral("Total de Calorias por Porção da Receita"))),
      opcoesCalorias_(new QButtonGroup(this)),
      txtCalorias_(CriarCampo(this, "txtCalorias", RetanguloTwips(3300, 735, 870, 315),
                              QStringLiteral("Número de Calorias"), 6, ModoTecla::Numerico,
                              separadorDecimal)),
      txtPreparo_(CriarCampo(this, "txtPreparo", RetanguloTwips(1560, 1170, 2610, 315),
                             QStringLiteral("Tempo de Preparo da Receita"), 20, ModoTecla::Texto,
                             separadorDecimal)) {
    setObjectName(QStringLiteral("fraValores"));
    // Putting both buttons in the group makes them exclude each other, and it is also what lets
    // DefinirTipoCalorias switch that rule off.
    opcoesCalorias_->addButton(optReceita_);
    opcoesCalorias_->addButton(optPorcao_);
    CriarComTexto<QLabel>(this, "lblRendimento", QStringLiteral("Rendimento :"),
                          RetanguloTwips(120, 345, 1110, 255));
    CriarComTexto<QLabel>(this, "lblPorcoes", QStringLiteral("porção(ões)"),
                          RetanguloTwips(2040, 345, 1200, 255));
    CriarComTexto<QLabel>(this, "lblCalorias", QStringLiteral("Calorias da"),
                          RetanguloTwips(120, 780, 1110, 255));
    CriarComTexto<QLabel>(this, "lblPreparo", QStringLiteral("Tempo Preparo :"),
                          RetanguloTwips(120, 1215, 1410, 255));
}

void QuadroValores::Limpar() {
    txtPorcoes_->clear();
    txtCalorias_->clear();
    txtPreparo_->clear();
    DefinirTipoCalorias({});
}

QString QuadroValores::TipoCalorias() const {
    // The group allows at most one button on, so the order of these tests does not matter.
    if (optReceita_->isChecked()) return QStringLiteral("R");
    if (optPorcao_->isChecked()) return QStringLiteral("P");
    return {};
}

void QuadroValores::DefinirTipoCalorias(const QString& tipo) {
    if (tipo.isEmpty()) {
        // An exclusive group cannot have both off; lift the rule while clearing.
        opcoesCalorias_->setExclusive(false);
        optReceita_->setChecked(false);
        optPorcao_->setChecked(false);
        // Restored at once; otherwise later clicks could leave both buttons on.
        opcoesCalorias_->setExclusive(true);
    } else {
        (tipo == u"P" ? optPorcao_ : optReceita_)->setChecked(true);
    }
}

}  // namespace panelora
