/*
 * Holds the tips as fixed text and hands them out by position. SortearDica draws an index that
 * TextoDica accepts, both bound to kQuantidadeDicas, and the site's address is joined on at run
 * time.
 */
#include "core/Dicas.h"

#include <array>

namespace panelora {
namespace {

// One entry more than kQuantidadeDicas fails to compile, but one fewer leaves a null pointer at
// the end, so change both together.
constexpr std::array<const char16_t*, kQuantidadeDicas> kDicas = {
    u"Acesse regularmente a internet (7º ícone), para efetuar download de pacotes de receitas.",
    u"Não se esqueça de enviar um email para o desenvolvedor expressando sua opinião sobre o "
    u"programa.",
    u"Você só pode enviar uma única receita por email por vez, mas para quantos destinatários "
    u"desejar.",
    u"Crie seus pacotes de receitas e envie para seus amigos, familiares ou para nós.",
    u"Envie para nós suas receitas, elas poderão ser publicadas em pacotes especiais.",
    u"Efetue backup regularmente, evitando assim a perda das informações cadastradas.",
    u"Evite imprimir suas receitas, somente se necessário, pois assim estará economizando papel "
    u"e árvores.",
    u"Procure realizar suas pesquisas com maior número de dados, pois facilita a localização da "
    u"receita.",
    u"Visite nosso site e confira outros programas e serviços.",
    u"Compartilhe com seus amigos, familiares e conhecidos esse programa e troque receitas por "
    u"email.",
    u"Ao cadastrar uma nova receita, procure informar todos os dados, a organização fica melhor.",
    u"Nas imagens das receitas, procure utilizar imagens pequenas evitando assim carregar o seu "
    u"programa.",
    u"Quando cadastrar ingredientes na receita, verifique se já não se encontram na caixas de "
    u"informação.",
};

// Counted from zero, this is the ninth entry; inserting or removing a tip before it means changing
// this number.
constexpr int kDicaDoSite = 8;

}  // namespace

QString TextoDica(int indice, const QString& enderecoSite) {
    // at() throws std::out_of_range for a bad index; -1 becomes a huge size_t and fails the same
    // check.
    const QString texto = QString::fromUtf16(kDicas.at(static_cast<size_t>(indice)));
    return indice == kDicaDoSite ? texto + u' ' + enderecoSite + u'.' : texto;
}

int SortearDica(std::mt19937& gerador) {
    // Both bounds are included, hence the minus one: 13 tips give 0 to 12.
    return std::uniform_int_distribution<int>(0, kQuantidadeDicas - 1)(gerador);
}

}  // namespace panelora
