/*
 * Builds a shopping list from the chosen recipes and keeps it in step with the servings picked in
 * the grid. A change of servings sets that recipe's factor and rebuilds the list through Montar;
 * the check marks live only in the list widget. Printing, copying and e-mail all take their text
 * from TextoRestante, which reads those marks back and leaves out the checked entries.
 */
#include "mainwindow/frmListaCompras.h"

#include "core/ControlesTela.h"
#include "core/FonteTela.h"
#include "core/MostrarErro.h"
#include "core/Twips.h"
#include "exchange/ArquivoEmail.h"
#include "exchange/EmailListaCompras.h"
#include "livro/TextoListaCompras.h"

#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace panelora {
namespace {

// An entry of lstCompras: what it buys, or a recipe's heading over the lines kept apart.
constexpr int kPapelItem = Qt::UserRole;
// The index into lista_.aparte, or -1 for an entry of lista_.itens; kPapelItem is then the index
// inside that vector.
constexpr int kPapelGrupo = Qt::UserRole + 1;

}  // namespace

// Grid row i, receitas_[i] and opcoes_[i] stand for the same recipe, and the servings handlers
// hold on to i. Neither vector may be reordered or shortened after this.
frmListaCompras::frmListaCompras(ContextoTela& contexto, const std::vector<qint64>& ids,
                                 Impressao imprimir, QWidget* pai)
    : QDialog(pai),
      contexto_(contexto),
      imprimir_(std::move(imprimir)),
      grdReceitasCompras_(CriarControle<QTableWidget>(this, "grdReceitasCompras",
                                                      RetanguloTwips(120, 120, 7200, 1800))),
      lstCompras_(
          CriarControle<QListWidget>(this, "lstCompras", RetanguloTwips(120, 2040, 7200, 4200))) {
    setObjectName(QStringLiteral("frmListaCompras"));
    setWindowTitle(QStringLiteral("Lista de Compras"));
    setFont(FonteVerdana(8));
    setFixedSize(RetanguloTwips(0, 0, 7440, 6960).size());
    ExecutarProtegido(contexto.dialogos, [&] {
        // Ids that give no recipe are skipped, so rows follow receitas_, not ids. The 1 is the
        // starting factor: quantities as stored.
        for (std::optional<Receita>& receita : contexto.livro.LerReceitas(ids))
            if (receita) receitas_.push_back({std::move(*receita), 1});
    });

    grdReceitasCompras_->setColumnCount(2);
    grdReceitasCompras_->setHorizontalHeaderLabels(
        {QStringLiteral("Receita"), QStringLiteral("Rendimento")});
    grdReceitasCompras_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdReceitasCompras_->verticalHeader()->hide();
    grdReceitasCompras_->setRowCount(static_cast<int>(receitas_.size()));
    for (size_t i = 0; i < receitas_.size(); ++i) {
        const int linha = static_cast<int>(i);
        auto* nome = new QTableWidgetItem(receitas_[i].receita.nome.simplified());
        nome->setFlags(Qt::ItemIsEnabled);
        grdReceitasCompras_->setItem(linha, 0, nome);
        opcoes_.push_back(OpcoesDePorcoes(receitas_[i].receita.porcoes));
        auto* porcoes = new QComboBox;
        porcoes->setObjectName(QStringLiteral("cmbPorcoesCompras"));
        for (const OpcaoPorcoes& opcao : opcoes_[i].opcoes) porcoes->addItem(opcao.texto);
        // Chosen before the signal is connected, so filling the grid doesn't rebuild the list once
        // per row; the Montar at the end does it once.
        porcoes->setCurrentIndex(opcoes_[i].indiceGuardada);
        connect(porcoes, &QComboBox::currentIndexChanged, this, [this, i](int indice) {
            const EscalaPedida& escala = opcoes_[i].opcoes[static_cast<size_t>(indice)].escala;
            // When no factor can be worked out for the chosen scale, the recipe goes back to its
            // stored quantities.
            receitas_[i].fator = FatorDaEscala(receitas_[i].receita, escala).value_or(1);
            Montar();
        });
        grdReceitasCompras_->setCellWidget(linha, 1, porcoes);
    }

    // Four buttons 1800 twips wide, side by side from 120: the last starts at 5520 and ends at
    // 7320, level with the right edge of the grid and the list (120 + 7200).
    const struct {
        const char* nome;
        const char16_t* texto;
        int esquerda;
    } botoes[] = {{"cmdImprimirCompras", u"&Imprimir", 120},
                  {"cmdCopiarCompras", u"&Copiar", 1920},
                  {"cmdEmailCompras", u"&E-mail", 3720},
                  {"cmdFecharCompras", u"&Fechar", 5520}};
    for (const auto& botao : botoes) {
        auto* cmd = CriarComTexto<QPushButton>(this, botao.nome, QString::fromUtf16(botao.texto),
                                               RetanguloTwips(botao.esquerda, 6390, 1800, 420));
        const QString nome = QString::fromLatin1(botao.nome);
        if (nome == u"cmdImprimirCompras")
            connect(cmd, &QPushButton::clicked, this, [this] { imprimir_(TextoRestante()); });
        else if (nome == u"cmdCopiarCompras")
            connect(cmd, &QPushButton::clicked, this, &frmListaCompras::cmdCopiarCompras_Click);
        else if (nome == u"cmdEmailCompras")
            connect(cmd, &QPushButton::clicked, this, &frmListaCompras::cmdEmailCompras_Click);
        else
            connect(cmd, &QPushButton::clicked, this, &QDialog::accept);
    }
    Montar();
}

// Rebuilds lista_ and the widget together, since the indices stored in the entries are positions
// in lista_. Every entry comes back unchecked, so changing a recipe's servings loses the marks
// made before.
void frmListaCompras::Montar() {
    lista_ = MontarListaCompras(receitas_);
    lstCompras_->clear();
    const auto incluir = [&](const ItemCompra& item, int grupo, int indice) {
        auto* entrada = new QListWidgetItem(item.texto, lstCompras_);
        entrada->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        entrada->setCheckState(Qt::Unchecked);
        entrada->setData(kPapelGrupo, grupo);
        entrada->setData(kPapelItem, indice);
    };
    for (size_t i = 0; i < lista_.itens.size(); ++i)
        incluir(lista_.itens[i], -1, static_cast<int>(i));
    for (size_t g = 0; g < lista_.aparte.size(); ++g) {
        auto* titulo =
            new QListWidgetItem(lista_.aparte[g].nomeReceita.simplified() + u':', lstCompras_);
        // Not checkable, which is also how TextoRestante tells a heading from a thing to buy.
        titulo->setFlags(Qt::ItemIsEnabled);
        QFont negrito = titulo->font();
        negrito.setBold(true);
        titulo->setFont(negrito);
        for (size_t i = 0; i < lista_.aparte[g].itens.size(); ++i)
            incluir(lista_.aparte[g].itens[i], static_cast<int>(g), static_cast<int>(i));
    }
}

// Works on a copy, so lista_ and the stored indices stay valid and the text can be asked for again
// after more marks.
QString frmListaCompras::TextoRestante() const {
    ListaCompras restante = lista_;
    // Back to front, so the indices of what is still to go stay right.
    for (int linha = lstCompras_->count() - 1; linha >= 0; --linha) {
        const QListWidgetItem* entrada = lstCompras_->item(linha);
        if (!(entrada->flags() & Qt::ItemIsUserCheckable) || entrada->checkState() != Qt::Checked)
            continue;
        const int grupo = entrada->data(kPapelGrupo).toInt();
        const int indice = entrada->data(kPapelItem).toInt();
        auto& itens =
            grupo < 0 ? restante.itens : restante.aparte[static_cast<size_t>(grupo)].itens;
        // With entries 1 and 3 of a group checked, 3 goes first and 1 is still in its place; the
        // other way round, old entry 3 would have moved to 2.
        itens.erase(itens.begin() + indice);
    }
    // Only after the loop: dropping an emptied group earlier would shift the group numbers that
    // entries still to be visited carry.
    std::erase_if(restante.aparte, [](const GrupoAparte& grupo) { return grupo.itens.empty(); });
    return TextoListaCompras(restante, receitas_);
}

void frmListaCompras::cmdCopiarCompras_Click() {
    QGuiApplication::clipboard()->setText(TextoRestante());
}

void frmListaCompras::cmdEmailCompras_Click() {
    const QString caminho =
        contexto_.PastaAplicacao() + QString::fromUtf16(kArquivoEmailListaCompras);
    // When the file can't be written, the box names the failure and nothing is opened, so an older
    // file at that path isn't mistaken for this list.
    if (!GravarArquivoEmailListaCompras(caminho, TextoRestante()))
        return contexto_.dialogos.Mensagem(TextoFalhaEmail(caminho), IconeMensagem::Critico);
    contexto_.dialogos.AbrirNoSistema(caminho);
}

}  // namespace panelora
