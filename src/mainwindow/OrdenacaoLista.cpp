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
        for (size_t linha = 0; linha < tabela.Tamanho(); ++linha) {
            chaves_ += ChaveSemCaixa(tabela.Texto(linha, coluna));
            inicios_.push_back(chaves_.size());
        }
    }

    int Comparar(size_t a, size_t b) const {
        if (const int primaria = Chave(a).compare(Chave(b))) return primaria;
        const QStringView textoA = tabela_.Texto(a, coluna_);
        const QStringView textoB = tabela_.Texto(b, coluna_);
        // Categories repeat a lot; equal texts need no second look.
        return textoA == textoB ? 0 : CompararSemCaixa(textoA, textoB);
    }

  private:
    QStringView Chave(size_t linha) const {
        return QStringView(chaves_).sliced(inicios_[linha], inicios_[linha + 1] - inicios_[linha]);
    }

    const TabelaReceitas& tabela_;
    int coluna_;
    QString chaves_;
    std::vector<qsizetype> inicios_;
};

}  // namespace

bool ColunaOrdenavel(int coluna) {
    return coluna == kColunaNome || coluna == kColunaTipo || coluna == kColunaOrigem;
}

std::vector<size_t> OrdemLinhas(const TabelaReceitas& tabela, int coluna) {
    const ChavesColuna principal(tabela, coluna);
    std::optional<ChavesColuna> nomes;
    if (coluna != kColunaNome) nomes.emplace(tabela, kColunaNome);
    std::vector<size_t> ordem(tabela.Tamanho());
    std::iota(ordem.begin(), ordem.end(), size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        const int resultado = principal.Comparar(a, b);
        return (resultado == 0 && nomes ? nomes->Comparar(a, b) : resultado) < 0;
    });
    return ordem;
}

}  // namespace panelora
