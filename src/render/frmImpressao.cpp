/*
 * Builds the modal print options window and turns its controls into an OpcoesImpressao. The
 * constructor lays out the frames in twips, fills the lists and shows the settings it is given;
 * Opcoes reads the controls back by the reverse mapping, and cmdImprimir_Click keeps the printer's
 * index before closing. OpcoesPorcoesImpressao is called both to fill the servings list and to
 * read the choice, so it must give the same order each time.
 */
#include "render/frmImpressao.h"

#include "core/ControlesTela.h"
#include "core/FonteTela.h"
#include "core/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace panelora {
namespace {

QGroupBox* Quadro(QWidget* pai, const char* nome, const QString& titulo, const QRect& area) {
    auto* quadro = CriarControle<QGroupBox>(pai, nome, area);
    quadro->setTitle(titulo);
    return quadro;
}

// Qt makes radio buttons with the same parent exclusive, so the frame passed here is what forms
// the group: ticking a colour leaves the orientation alone.
QRadioButton* Opcao(QWidget* quadro, const char* nome, const QString& texto, int topo) {
    return CriarComTexto<QRadioButton>(quadro, nome, texto, RetanguloTwips(150, topo, 1800, 255));
}

// The number's integer part, as typed; 0 for text that starts with no digit.
int ParteInteira(const QString& texto) {
    const QString aparado = texto.trimmed();
    qsizetype fim = 0;
    while (fim < aparado.size() && aparado[fim].isDigit()) ++fim;
    // Nine digits always fit an int: "12345678901" gives 123456789 instead of overflowing, "12 x"
    // gives 12 and "-5" gives 0.
    return aparado.left(std::min<qsizetype>(fim, 9)).toInt();
}

// Both arrays are indexed by i for the stored quality -1 - i, so entry 0 is -1 and entry 3 is -4;
// reordering them would change what a button stores.
constexpr const char* kNomesQualidade[] = {"optRascunho", "optBaixa", "optNormal", "optOtima"};
constexpr const char16_t* kTextosQualidade[] = {u"Rascunho", u"Baixa", u"Normal", u"Ótima"};

}  // namespace

std::vector<OpcaoPorcoes> OpcoesPorcoesImpressao() {
    // Short enough to read whole in the closed list, beside the frame's " Rendimento ".
    std::vector<OpcaoPorcoes> opcoes{{QStringLiteral("Da receita"), {}}};
    // The choice with factor 1.0 is dropped, as the first item already prints a recipe at its own
    // servings.
    const std::vector<OpcaoPorcoes> fatores = OpcoesDePorcoes(std::nullopt).opcoes;
    for (const OpcaoPorcoes& fator : fatores)
        if (fator.escala.fator != 1.0) opcoes.push_back(fator);
    const std::vector<OpcaoPorcoes> porcoes = OpcoesDePorcoes(1.0).opcoes;
    opcoes.insert(opcoes.end(), porcoes.begin(), porcoes.end());
    return opcoes;
}

frmImpressao::frmImpressao(const QStringList& impressoras, const QString& atual,
                           const OpcoesImpressao& opcoes, QWidget* pai, bool comPorcoes)
    : QDialog(pai) {
    setObjectName(QStringLiteral("frmImpressao"));
    setWindowTitle(QStringLiteral("Impressão da Receita"));
    setModal(true);
    setFont(FonteVerdana(8));
    // The right column is wider than first drawn: its caption did not fit in 2250 twips.
    setFixedSize(RetanguloTwips(0, 0, 5460, 4440).size());

    auto* fraSelImpressora =
        Quadro(this, "fraSelImpressora", QStringLiteral(" Selecionar Impressora "),
               RetanguloTwips(120, 60, 5220, 735));
    cmbImpressora_ = CriarControle<QComboBox>(fraSelImpressora, "cmbImpressora",
                                              RetanguloTwips(120, 300, 4980, 315));
    LimitarLinhasVisiveis(cmbImpressora_);
    auto* fraOrientacao = Quadro(this, "fraOrientacao", QStringLiteral(" Orientação "),
                                 RetanguloTwips(120, 855, 2250, 915));
    optRetrato_ = Opcao(fraOrientacao, "optRetrato", QStringLiteral("Retrato"), 285);
    optPaisagem_ = Opcao(fraOrientacao, "optPaisagem", QStringLiteral("Paisagem"), 570);
    auto* fraQualidade = Quadro(this, "fraQualidade", QStringLiteral(" Configuração da Qualidade "),
                                RetanguloTwips(2490, 855, 2850, 1485));
    for (int i = 0; i < 4; ++i)
        optQualidade_[i] = Opcao(fraQualidade, kNomesQualidade[i],
                                 QString::fromUtf16(kTextosQualidade[i]), 285 + 285 * i);
    auto* fraCor =
        Quadro(this, "fraCor", QStringLiteral(" Cor "), RetanguloTwips(120, 1830, 2250, 915));
    optPretoBranco_ = Opcao(fraCor, "optPretoBranco", QStringLiteral("Preto e Branco"), 285);
    optColorido_ = Opcao(fraCor, "optColorido", QStringLiteral("Colorido"), 570);
    auto* fraCopias = Quadro(this, "fraCopias", QStringLiteral(" Cópias "),
                             RetanguloTwips(2490, 2400, 2850, 735));
    CriarComTexto<QLabel>(fraCopias, "lblGeral", QStringLiteral("Número :"),
                          RetanguloTwips(150, 345, 780, 255));
    txtCopies_ =
        CriarControle<QLineEdit>(fraCopias, "txtCopies", RetanguloTwips(960, 300, 750, 315));
    VScrllCopia_ =
        CriarControle<QScrollBar>(fraCopias, "VScrllCopia", RetanguloTwips(1710, 270, 255, 375));
    VScrllCopia_->setOrientation(Qt::Vertical);
    auto* fraPorcoes = Quadro(this, "fraPorcoesImpressao", QStringLiteral(" Rendimento "),
                              RetanguloTwips(120, 2805, 2250, 735));
    cmbPorcoesImpressao_ = CriarControle<QComboBox>(fraPorcoes, "cmbPorcoesImpressao",
                                                    RetanguloTwips(120, 300, 2010, 315));
    // Filled even when the frame is hidden: the index then stays at 0 and Opcoes returns the
    // recipe's own servings.
    for (const OpcaoPorcoes& opcao : OpcoesPorcoesImpressao())
        cmbPorcoesImpressao_->addItem(opcao.texto);
    fraPorcoes->setVisible(comPorcoes);
    auto* cmdImprimir = CriarComTexto<QPushButton>(this, "cmdImprimir", QStringLiteral("&Imprimir"),
                                                   RetanguloTwips(2040, 3840, 1545, 420));
    auto* cmdCancelar = CriarComTexto<QPushButton>(this, "cmdCancelar", QStringLiteral("&Cancelar"),
                                                   RetanguloTwips(3795, 3840, 1545, 420));
    cmdImprimir->setDefault(true);

    // The window's loading: every setting starts from the current printer's.
    cmbImpressora_->addItems(impressoras);
    // indexOf gives -1 for a printer that is not in the list, which leaves the box without a
    // selection instead of on its first item.
    cmbImpressora_->setCurrentIndex(static_cast<int>(impressoras.indexOf(atual)));
    txtCopies_->setText(QString::number(opcoes.copias == 0 ? 1 : opcoes.copias));
    (opcoes.orientacao == 2 ? optPaisagem_ : optRetrato_)->setChecked(true);
    // Turns -1 to -4 into 0 to 3, so -3 gives 2, Normal. A value outside that range, such as 600,
    // gives -601 and falls back to index 1, Baixa.
    const int qualidade = -opcoes.qualidade - 1;
    optQualidade_[qualidade >= 0 && qualidade < 4 ? qualidade : 1]->setChecked(true);
    (opcoes.cor == 2 ? optColorido_ : optPretoBranco_)->setChecked(true);
    // Set before the signal is connected below. Otherwise, with 3 copies in the text, the move
    // from 0 to 1 would run VScrllCopia_Change and turn them into 4.
    VScrllCopia_->setRange(0, 999);
    VScrllCopia_->setValue(1);

    connect(VScrllCopia_, &QScrollBar::valueChanged, this, &frmImpressao::VScrllCopia_Change);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmImpressao::cmdImprimir_Click);
    // Esc and the title bar's close reject too, which leaves intImpressora at -1.
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

OpcoesImpressao frmImpressao::Opcoes() const {
    OpcoesImpressao opcoes;
    opcoes.copias = ParteInteira(txtCopies_->text());
    opcoes.orientacao = optRetrato_->isChecked() ? 1 : 2;
    for (int i = 0; i < 4; ++i) {
        if (!optQualidade_[i]->isChecked()) continue;
        opcoes.qualidade = -1 - i;
        break;
    }
    opcoes.cor = optPretoBranco_->isChecked() ? 1 : 2;
    // An index of -1 counts as 0, the recipe's own servings.
    opcoes.escala = OpcoesPorcoesImpressao()[static_cast<size_t>(
                                                 std::max(0, cmbPorcoesImpressao_->currentIndex()))]
                        .escala;
    return opcoes;
}

void frmImpressao::cmdImprimir_Click() {
    // Stored before accept closes the window, as the caller reads it afterwards; it is a position
    // in the `impressoras` given to the constructor.
    intImpressora_ = cmbImpressora_->currentIndex();
    accept();
}

// The up arrow of a vertical bar lowers its value, so the direction is read by comparing the bar
// with the text, and then both get the new number. With both at 5, up moves the bar to 4 and both
// end at 6; down moves it to 6 and both end at 4.
void frmImpressao::VScrllCopia_Change() {
    // The bar's value follows the number: above it, the down arrow was used.
    int n = ParteInteira(txtCopies_->text());
    if (n < VScrllCopia_->value()) {
        if (n == 1) return VScrllCopia_->setValue(1);
        // The text goes first because setValue runs this method again at once, and the nested call
        // stops when the two numbers agree. With the bar first, it would find 5 in the text
        // against 4 and step up to 6.
        txtCopies_->setText(QString::number(n - 1));
        VScrllCopia_->setValue(n - 1);
    }
    n = ParteInteira(txtCopies_->text());
    if (n <= VScrllCopia_->value()) return;
    if (n == 999) return VScrllCopia_->setValue(999);
    txtCopies_->setText(QString::number(n + 1));
    VScrllCopia_->setValue(n + 1);
}

}  // namespace panelora
