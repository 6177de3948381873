#include "mainwindow/OrdenacaoLista.h"

#include "livro/TextoSemCaixa.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace panelora {
namespace {

// A column's sort keys, computed once and laid end to end: a sort compares each row many
// times.
class ChavesColuna {
  public:
    ChavesColuna(const TabelaReceitas& tabela, int coluna) : tabela_(tabela), coluna_(coluna) {
        inicios_.reserve(tabela.Tamanho() + 1);
        inicios_.push_back(0);
        const bool numerica = coluna == kColunaPreparo || coluna == kColunaCalorias;
        if (numerica) numeros_.reserve(tabela.Tamanho());
        for (size_t linha = 0; linha < tabela.Tamanho(); ++linha) {
            chaves_ += ChaveSemCaixa(tabela.Texto(linha, coluna));
            inicios_.push_back(chaves_.size());
            if (numerica) numeros_.push_back(NumeroInicial(tabela.Texto(linha, coluna)));
        }
    }

    int Comparar(size_t a, size_t b) const {
        // "45 minutos" before "120 minutos"; a text without a number before any with one.
        if (!numeros_.empty() && numeros_[a] != numeros_[b])
            return numeros_[a] < numeros_[b] ? -1 : 1;
        if (const int primaria = Chave(a).compare(Chave(b))) return primaria;
        const QStringView textoA = tabela_.Texto(a, coluna_);
        const QStringView textoB = tabela_.Texto(b, coluna_);
        // Categories repeat a lot; equal texts need no second look. The keys tie: only the
        // collation's second order is left.
        return textoA == textoB ? 0 : CompararDobrado(textoA, textoB);
    }

  private:
    QStringView Chave(size_t linha) const {
        return QStringView(chaves_).sliced(inicios_[linha], inicios_[linha + 1] - inicios_[linha]);
    }

    // The number a text starts with, either decimal mark; -1 for none.
    static double NumeroInicial(QStringView texto) {
        qsizetype fim = 0;
        while (fim < texto.size() && texto[fim].isDigit()) ++fim;
        if (fim == 0) return -1;
        if (fim + 1 < texto.size() && (texto[fim] == u',' || texto[fim] == u'.') &&
            texto[fim + 1].isDigit()) {
            ++fim;
            while (fim < texto.size() && texto[fim].isDigit()) ++fim;
        }
        return texto.first(fim).toString().replace(u',', u'.').toDouble();
    }

    const TabelaReceitas& tabela_;
    int coluna_;
    QString chaves_;
    std::vector<qsizetype> inicios_;
    std::vector<double> numeros_;
};

}  // namespace

std::vector<size_t> OrdemLinhas(const TabelaReceitas& tabela, int coluna, Qt::SortOrder sentido) {
    const ChavesColuna principal(tabela, coluna);
    std::optional<ChavesColuna> nomes;
    if (coluna != kColunaNome) nomes.emplace(tabela, kColunaNome);
    std::vector<size_t> ordem(tabela.Tamanho());
    std::iota(ordem.begin(), ordem.end(), size_t{0});
    const int sinal = sentido == Qt::AscendingOrder ? 1 : -1;
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        const int resultado = sinal * principal.Comparar(a, b);
        return (resultado == 0 && nomes ? nomes->Comparar(a, b) : resultado) < 0;
    });
    return ordem;
}

}  // namespace panelora
