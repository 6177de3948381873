#include "cli/ListagemReceitas.h"

#include "livro/TextoSemCaixa.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace panelora {
namespace {

QString Campo(QStringView valor) {
    QString campo = valor.toString();
    for (QChar& c : campo)
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    return campo;
}

std::vector<size_t> OrdemPorNome(const TabelaReceitas& tabela) {
    // Folded once per row, as a sort compares each many times.
    std::vector<QString> chaves;
    chaves.reserve(tabela.Tamanho());
    for (size_t linha = 0; linha < tabela.Tamanho(); ++linha)
        chaves.push_back(ChaveSemCaixa(tabela.Texto(linha, kColunaNome)));
    std::vector<size_t> ordem(tabela.Tamanho());
    std::iota(ordem.begin(), ordem.end(), size_t{0});
    std::sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        int resultado = chaves[a].compare(chaves[b]);
        if (resultado == 0)
            resultado =
                CompararSemCaixa(tabela.Texto(a, kColunaNome), tabela.Texto(b, kColunaNome));
        return resultado != 0 ? resultado < 0 : tabela.Id(a) < tabela.Id(b);
    });
    return ordem;
}

}  // namespace

QString TextoListagem(const TabelaReceitas& tabela) {
    QString texto;
    for (const size_t linha : OrdemPorNome(tabela)) {
        texto += QString::number(tabela.Id(linha));
        for (const int coluna : {kColunaNome, kColunaTipo, kColunaOrigem})
            texto += u'\t' + Campo(tabela.Texto(linha, coluna));
        texto += u'\n';
    }
    return texto;
}

}  // namespace panelora
