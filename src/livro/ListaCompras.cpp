/*
 * Adds up the ingredient lines of several scaled recipes into one shopping list. Montagem measures
 * each line and tries to add it to the running sum of its ingredient, found by a key made from the
 * name without its marks. The first line with a quantity fixes what that sum adds in (weight,
 * volume, one unit or plain count), and a line that does not fit goes to its recipe's own group.
 * Once the recipes are in, each sum is closed into an item with its unit chosen and its text
 * written, so the order of recipes affects both what adds up and how it is named.
 */
#include "livro/ListaCompras.h"

#include "livro/ChaveIngrediente.h"
#include "livro/EscalaReceita.h"
#include "livro/EscritaQuantidade.h"
#include "livro/LeituraIngrediente.h"
#include "livro/TextoSemCaixa.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace panelora {
namespace {

// Enough for any cook's scale, and no binary residue ("0.30000000000000004") in the JSON.
double Arredondado(double valor) {
    // Three decimals: a third is kept as 0.333. The written text is made from the unrounded value.
    return std::round(valor * 1000) / 1000;
}

// What a quantity adds up with: all weights, all volumes, one unit of the table, one unit
// written outside it, or counted things without a unit.
QString GrupoSoma(const LinhaMedida& medida) {
    // The prefixes keep a unit written outside the table ("t:") from ever equalling one of the
    // table ("u:"). The empty group means counted things, so it is a real group and not a missing
    // one.
    if (!medida.unidade)
        return medida.linha.unidade.isEmpty()
                   ? QString()
                   : QStringLiteral("t:") + ChaveSemCaixa(medida.linha.unidade);
    switch (medida.unidade->medida->grandeza) {
        case Grandeza::Peso:
            return QStringLiteral("peso");
        case Grandeza::Volume:
            return QStringLiteral("volume");
        case Grandeza::Nenhuma:
            break;
    }
    return QStringLiteral("u:") + QStringView(medida.unidade->medida->singular).toString();
}

double EmBase(const LinhaMedida& medida) {
    const bool converte = medida.unidade && medida.unidade->medida->grandeza != Grandeza::Nenhuma;
    // Units that convert into nothing count as 1, so their total is simply how many of them there
    // are.
    return converte ? medida.unidade->medida->emBase : 1;
}

// One ingredient while the lines are added up.
struct Soma {
    ItemCompra item;
    // Has meaning only once temQuantidade is true: lines without a quantity leave it unset, and it
    // does not change after the first line that has one.
    QString grupo;
    bool temQuantidade = false;
    double total = 0;  // in the group's base unit
    // The table units used, each once, in order of first use; empty when the sum is of counted
    // things or of a unit outside the table.
    std::vector<const UnidadeMedida*> unidades;
    QString unidadeForaDaTabela;
    QString textoSemQuantidade;
};

void IncluirReceita(ItemCompra& item, qint64 id) {
    // A recipe that names the ingredient on two lines is listed once.
    if (std::find(item.receitas.begin(), item.receitas.end(), id) == item.receitas.end())
        item.receitas.push_back(id);
}

QString ComUnidade(const QString& quantidade, const QString& unidade, const QString& nome,
                   bool daTabela) {
    // Only a table unit gets " de " before the name; a unit from outside it is followed by the
    // name as it stands.
    if (unidade.isEmpty()) return quantidade + u' ' + nome;
    return quantidade + u' ' + unidade + (daTabela ? QStringLiteral(" de ") : QStringLiteral(" ")) +
           nome;
}

// Grams or millilitres when any line used them, the most exact; else the largest unit used
// that holds at least one of the total, or the smallest used.
const UnidadeMedida& UnidadeDoTotal(const Soma& soma) {
    for (const UnidadeMedida* unidade : soma.unidades)
        if (unidade->classe == ClasseUnidade::Peso || unidade->classe == ClasseUnidade::Volume)
            return *unidade;
    std::vector<const UnidadeMedida*> unidades = soma.unidades;
    std::sort(unidades.begin(), unidades.end(),
              [](auto* a, auto* b) { return a->emBase > b->emBase; });
    // The small tolerance keeps a total that floating-point sums left just under one unit, such as
    // 0.9999999999999999, from dropping to a smaller unit.
    for (const UnidadeMedida* unidade : unidades)
        if (soma.total / unidade->emBase >= 1 - 1e-9) return *unidade;
    // After the descending sort the last is the smallest. The list must not be empty, which
    // Fechado checks before coming here.
    return *unidades.back();
}

void FecharComUnidades(Soma& soma) {
    ItemCompra& item = soma.item;
    // A unit that converts into none is the group's only one.
    const bool soUma = soma.grupo.startsWith(u"u:");
    const UnidadeMedida& unidade = soUma ? *soma.unidades.front() : UnidadeDoTotal(soma);
    const RegraEscrita& regra = RegraDaClasse(unidade.classe);
    if (unidade.classe == ClasseUnidade::Peso || unidade.classe == ClasseUnidade::Volume) {
        const MedidaEscrita escrita = EscreverMedida(soma.total, regra);
        // The same divisor goes with escrita.unidade, so the stored number and the stored unit
        // describe one amount.
        item.quantidade = Arredondado(soma.total / escrita.divisor);
        item.unidade = QStringView(escrita.unidade).toString();
        item.texto = ComUnidade(escrita.numero, item.unidade, item.ingrediente, true);
        return;
    }
    // A "u:" total was added with factor 1 and is already in its unit. Any other is in the base
    // unit: a total of 480 in a unit worth 240 gives 2.
    const double quantidade = soma.total / (soUma ? 1 : unidade.emBase);
    item.quantidade = Arredondado(quantidade);
    item.unidade = FormaNumero(unidade, quantidade);
    item.texto = ComUnidade(TextoFracao(quantidade, regra), item.unidade, item.ingrediente, true);
}

ItemCompra Fechado(Soma soma) {
    ItemCompra& item = soma.item;
    // The text without quantity is used only if no line had one. When "sal a gosto" meets a
    // measured line of salt, the measured total alone is shown, though both recipes stay in the
    // item's ids.
    if (!soma.temQuantidade) {
        item.texto = soma.textoSemQuantidade;
    } else if (!soma.unidades.empty()) {
        FecharComUnidades(soma);
    } else {
        item.quantidade = Arredondado(soma.total);
        item.unidade = soma.unidadeForaDaTabela;
        item.texto = ComUnidade(TextoFracao(soma.total, RegraDaClasse(ClasseUnidade::Contada)),
                                item.unidade, item.ingrediente, false);
    }
    return std::move(item);
}

// A line on its own, as its recipe has it at the list's servings.
ItemCompra ItemAparte(const LinhaIngrediente& linha, const LinhaMedida& medida, double fator,
                      qint64 id) {
    ItemCompra item;
    item.ingrediente = NomeSemMarcas(medida.linha.nome);
    // Scaled from the line as stored, not as measured, while the number below takes the larger end
    // of a range: "2 a 3" at a factor of 2 gives 6.
    item.texto = TextoLinha(EscalarLinha(linha, fator));
    if (medida.valor) item.quantidade = Arredondado(medida.valor->maximo * fator);
    item.unidade = medida.unidade
                       ? FormaNumero(*medida.unidade->medida, item.quantidade.value_or(1))
                       : medida.linha.unidade;
    item.receitas = {id};
    return item;
}

// Holds the state of one list. Lista moves the sums and groups out, so it is called once, on an
// object that is given up, after the last Incluir.
class Montagem {
  public:
    void Incluir(const ReceitaComprada& comprada) {
        const qint64 id = comprada.receita.id.value_or(0);
        for (const LinhaIngrediente& linha : comprada.receita.ingredientes) {
            const LinhaMedida medida = medidor_.Medir(linha);
            if (!Somar(medida, comprada.fator, id))
                Aparte(comprada.receita)
                    .itens.push_back(ItemAparte(linha, medida, comprada.fator, id));
        }
    }

    ListaCompras Lista() && {
        ListaCompras lista;
        for (Soma& soma : somas_) lista.itens.push_back(Fechado(std::move(soma)));
        lista.aparte = std::move(aparte_);
        return lista;
    }

  private:
    bool Somar(const LinhaMedida& medida, double fator, qint64 id) {
        // These are references into nomes_, good until the next insertion there; Nome is called
        // just once in this method.
        const auto& [nome, chave] = Nome(medida.linha.nome);
        // A quantity written that is not one ("algumas") is the cook's to read.
        const bool ilegivel =
            !medida.valor && !medida.linha.quantidade.isEmpty() && !medida.marcada;
        if (chave.isEmpty() || ilegivel) return false;
        const auto achada = indices_.constFind(chave);
        const QString grupo = GrupoSoma(medida);
        // Tested before anything is changed, so a refused line leaves no trace in the sum. If 200
        // g came first, a later line in a volume unit is refused, but an earlier line without
        // quantity refuses nothing.
        if (medida.valor && achada != indices_.cend() && somas_[*achada].temQuantidade &&
            somas_[*achada].grupo != grupo)
            return false;
        if (achada == indices_.cend()) {
            // The index is taken before the sum is appended, so it is the new sum's position. The
            // insertion may invalidate `achada`, hence the fresh lookup below.
            indices_.insert(chave, somas_.size());
            somas_.emplace_back().item.ingrediente = nome;
        }
        Soma& soma = somas_[indices_.value(chave)];
        IncluirReceita(soma.item, id);
        if (!medida.valor) {
            // The first such name is kept whole, marks included, to be the item's text if no
            // quantity ever comes.
            if (soma.textoSemQuantidade.isEmpty()) soma.textoSemQuantidade = medida.linha.nome;
            return true;
        }
        soma.grupo = grupo;
        soma.temQuantidade = true;
        // The larger end is scaled and then converted: "2 a 3" at factor 2, in a unit worth 15,
        // adds 90.
        soma.total += medida.valor->maximo * fator * EmBase(medida);
        if (medida.unidade) {
            if (std::find(soma.unidades.begin(), soma.unidades.end(), medida.unidade->medida) ==
                soma.unidades.end())
                soma.unidades.push_back(medida.unidade->medida);
        } else if (soma.unidadeForaDaTabela.isEmpty()) {
            // Units with the same "t:" key share the sum, and the first spelling is the one shown.
            soma.unidadeForaDaTabela = medida.linha.unidade;
        }
        return true;
    }

    // The name without its marks and its key, worked out once for each name written.
    const std::pair<QString, QString>& Nome(const QString& escrito) {
        auto achado = nomes_.constFind(escrito);
        if (achado == nomes_.cend()) {
            QString nome = NomeSemMarcas(escrito);
            QString chave = ChaveIngrediente(nome);
            achado = nomes_.insert(escrito, {std::move(nome), std::move(chave)});
        }
        return *achado;
    }

    GrupoAparte& Aparte(const Receita& receita) {
        const qint64 id = receita.id.value_or(0);
        // Looking at the last group is enough while one recipe's lines come together. A recipe
        // given again after another one has opened a group gets a second group.
        if (aparte_.empty() || aparte_.back().idReceita != id)
            aparte_.push_back({id, receita.nome, {}});
        return aparte_.back();
    }

    MedidorLinhas medidor_;
    QHash<QString, std::pair<QString, QString>> nomes_;
    std::vector<Soma> somas_;
    QHash<QString, size_t> indices_;
    std::vector<GrupoAparte> aparte_;
};

}  // namespace

ListaCompras MontarListaCompras(std::span<const ReceitaComprada> receitas) {
    Montagem montagem;
    for (const ReceitaComprada& comprada : receitas) montagem.Incluir(comprada);
    return std::move(montagem).Lista();
}

}  // namespace panelora
