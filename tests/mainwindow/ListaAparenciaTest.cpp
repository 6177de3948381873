/*
 * Measures the recipe list in the real, shown window instead of comparing pictures. Recipes go
 * straight into the book's database, a click on the list button loads them, and the current style
 * is then asked where it would put header and cell texts. The results are compared with font
 * metrics and section sizes, so the tests hold for whatever font and style are in use. Sorting is
 * driven through clicks on the header.
 */
#include "mainwindow/ModeloListaReceitas.h"
#include "mainwindow/ReceitasTeste.h"
#include "support/JanelaTeste.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// Gives the test the options the list's delegate draws a cell with.
struct OpcoesCelula : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

// What the list looks like: the room its headers and values get, where names start, row
// heights and the sort mark, read from the real view.
class ListaAparenciaTest : public ::testing::Test {
  protected:
    // The window is shown at once because sizes and positions are settled only when the view is
    // laid out.
    ListaAparenciaTest() { t.janela->show(); }

    void Inserir(const teste::ReceitaTeste& receita) {
        teste::InserirReceita(t.janela->Livro().Banco(), receita);
    }
    // Inserted recipes appear in the list only after this click; the sort column and direction
    // survive it.
    void Atualizar() {
        QTest::mouseClick(t.Controle(QStringLiteral("imgLstRcta")), Qt::LeftButton);
    }
    QTreeView* Lista() const { return t.Controle<QTreeView>(QStringLiteral("lstVwReceitas")); }
    QHeaderView* Cabecalho() const { return Lista()->header(); }
    QModelIndex Indice(int linha, int coluna) const {
        return Lista()->model()->index(linha, coluna);
    }
    // The position comes from the viewport, so it stays right if the header is scrolled; 5 pixels
    // in each direction lands inside the section.
    void ClicarCabecalho(int coluna) {
        QTest::mouseClick(Cabecalho()->viewport(), Qt::LeftButton, {},
                          QPoint(Cabecalho()->sectionViewportPosition(coluna) + 5, 5));
    }

    // Where the style puts the text of a header, with the sort mark if it shows there.
    QRect RotuloCabecalho(int coluna) const {
        QStyleOptionHeader opcao;
        opcao.initFrom(Cabecalho());
        opcao.state |= QStyle::State_Horizontal;
        opcao.orientation = Qt::Horizontal;
        opcao.section = coluna;
        opcao.rect = QRect(Cabecalho()->sectionViewportPosition(coluna), 0,
                           Cabecalho()->sectionSize(coluna), Cabecalho()->height());
        opcao.text = Lista()->model()->headerData(coluna, Qt::Horizontal).toString();
        // What matters is that some mark is set, since the style then takes its room from the
        // label. The direction is not looked at, so SortDown serves for both.
        if (Cabecalho()->sortIndicatorSection() == coluna)
            opcao.sortIndicator = QStyleOptionHeader::SortDown;
        return Cabecalho()->style()->subElementRect(QStyle::SE_HeaderLabel, &opcao, Cabecalho());
    }
    // Where the style puts the text of a cell.
    QRect TextoCelula(const QModelIndex& indice) const {
        QStyleOptionViewItem opcao;
        opcao.initFrom(Lista()->viewport());
        opcao.rect = Lista()->visualRect(indice);
        opcao.decorationSize = Lista()->iconSize();
        // Adds the cell's own text and picture to the rectangle and icon size taken from the view;
        // the style needs all of them to place the text.
        OpcoesCelula().initStyleOption(&opcao, indice);
        return Lista()->style()->subElementRect(QStyle::SE_ItemViewItemText, &opcao, Lista());
    }

    teste::JanelaTeste t;
};

TEST_F(ListaAparenciaTest, EveryHeaderFitsItsColumnAndTheColumnsFitTheList) {
    Atualizar();
    const QFontMetrics medida(Cabecalho()->font());
    // The smallest widths allowed, in pixels at 15 twips each: 4170 / 15 = 278 and 601 / 15 = 40,
    // rounded down. A column may be wider where its header needs it.
    const int larguras[kQuantidadeColunas] = {278, 103, 110, 67, 40};  // 4170 … 601 twips
    int total = 0;
    for (int coluna = 0; coluna < kQuantidadeColunas; ++coluna) {
        // Clicked before measuring, because the label rectangle leaves room for the mark only in
        // the column that currently has it.
        ClicarCabecalho(coluna);  // the sort mark takes room in the columns that sort
        const QString texto = Lista()->model()->headerData(coluna, Qt::Horizontal).toString();
        EXPECT_GE(RotuloCabecalho(coluna).width(), medida.horizontalAdvance(texto))
            << texto.toStdString();
        EXPECT_GE(Cabecalho()->sectionSize(coluna), larguras[coluna]) << coluna;
        total += Cabecalho()->sectionSize(coluna);
    }
    // Checked after every column has been sorted by once, so any widening for a mark is included
    // in the sum.
    EXPECT_LE(total, Lista()->viewport()->width()) << "no sideways scrolling";
}

TEST_F(ListaAparenciaTest, CalorieTotalsOfAnySizeFitTheirColumn) {
    // Wider than the header; the first two are as long, the second has more digits.
    const char* totais[] = {"1000000,5", "107500000", "107500", "250"};
    Inserir({QStringLiteral("a"), {}, {}, {}, QStringLiteral("R"), 1, 1000000.5});
    // The list shows 100 times 1075000, that is 107500000: nine digits against the eight digits
    // and comma of 1000000,5.
    Inserir({QStringLiteral("b"), {}, {}, {}, QStringLiteral("P"), 100, 1075000});
    Inserir({QStringLiteral("c"), {}, {}, {}, QStringLiteral("P"), 100, 1075});
    Inserir({QStringLiteral("d"), {}, {}, {}, QStringLiteral("R"), 1, 250});
    Atualizar();
    // The rows follow the names a to d. The texts are checked first, so that the widths below are
    // known to belong to these values.
    for (int linha = 0; linha < 4; ++linha)
        ASSERT_EQ(Indice(linha, kColunaCalorias).data().toString(),
                  QString::fromLatin1(totais[linha]));
    // The size hint is the room a cell needs to show its whole text; a narrower section would cut
    // the number off.
    for (int linha = 0; linha < 4; ++linha)
        EXPECT_LE(Lista()->sizeHintForIndex(Indice(linha, kColunaCalorias)).width(),
                  Cabecalho()->sectionSize(kColunaCalorias))
            << Indice(linha, kColunaCalorias).data().toString().toStdString();
}

TEST_F(ListaAparenciaTest, NamesLineUpAndRowsKeepTheirHeightWithOrWithoutAPicture) {
    Inserir({QStringLiteral("Bolo")});
    Inserir({QStringLiteral("Pudim"), {}, {}, {}, {}, 0, 0, 0, QStringLiteral("F0000002.img")});
    Atualizar();
    // Bolo has no picture and Pudim has one, so equal left edges mean that the room for the
    // picture is kept even when it is empty.
    EXPECT_EQ(TextoCelula(Indice(0, kColunaNome)).left(),
              TextoCelula(Indice(1, kColunaNome)).left());
    // Taken while the first row, Bolo, has no picture. Arroz then sorts ahead of it and brings
    // one, and the height must still be the same.
    const int altura = Lista()->visualRect(Indice(0, kColunaNome)).height();

    // The first row, which sets the height of all, now has a picture.
    Inserir({QStringLiteral("Arroz"), {}, {}, {}, {}, 0, 0, 0, QStringLiteral("F0000003.img")});
    Atualizar();
    for (int linha = 0; linha < 3; ++linha)
        EXPECT_EQ(Lista()->visualRect(Indice(linha, kColunaNome)).height(), altura) << linha;
}

TEST_F(ListaAparenciaTest, HeaderMarksTheColumnTheListIsSortedBy) {
    Atualizar();
    // Reads the header anew at each call, so every check sees the state after the latest click.
    const auto marca = [&] {
        return std::pair(Cabecalho()->sortIndicatorSection(), Cabecalho()->sortIndicatorOrder());
    };
    EXPECT_TRUE(Cabecalho()->isSortIndicatorShown());
    // The braces turn the column constant into an int, so that both pairs have the same type.
    EXPECT_EQ(marca(), std::pair(int{kColunaNome}, Qt::AscendingOrder));
    ClicarCabecalho(kColunaTipo);
    EXPECT_EQ(marca(), std::pair(int{kColunaTipo}, Qt::AscendingOrder));
    ClicarCabecalho(kColunaTipo);
    EXPECT_EQ(marca(), std::pair(int{kColunaTipo}, Qt::DescendingOrder)) << "turned over";
    ClicarCabecalho(kColunaTipo);
    EXPECT_EQ(marca(), std::pair(int{kColunaTipo}, Qt::AscendingOrder));
    // A newly chosen column starts ascending, whatever the direction of the one before.
    ClicarCabecalho(kColunaCalorias);
    EXPECT_EQ(marca(), std::pair(int{kColunaCalorias}, Qt::AscendingOrder));
    // Two clicks give descending, which is not the starting direction; a refresh that reset the
    // order would therefore show up.
    ClicarCabecalho(kColunaOrigem);
    ClicarCabecalho(kColunaOrigem);
    Atualizar();
    EXPECT_EQ(marca(), std::pair(int{kColunaOrigem}, Qt::DescendingOrder))
        << "a refresh keeps the column and the way";
}

}  // namespace
}  // namespace panelora
