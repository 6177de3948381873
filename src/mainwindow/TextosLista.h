#pragma once

#include <QString>

namespace panelora {

// The title strip over a list that shows a search's result: how many recipes it found.
QString TituloResultadoPesquisa(qsizetype receitas);

// What an empty book's list says, so that a first start is not a blank screen.
inline constexpr char16_t kDicaLivroVazio[] =
    u"Seu livro de receitas ainda está vazio.\n\n"
    u"Clique em \"Nova Receita\" na barra de ferramentas para escrever a primeira, "
    u"ou abra um pacote de receitas (.pn$) recebido por e-mail para trazê-las de um amigo.";

}  // namespace panelora
