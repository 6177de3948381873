#pragma once

#include <QStringView>

#include <string_view>

namespace panelora {

// Text comparison that ignores case for every letter, accented ones included ("Çá" equals
// "çÁ"). Accents still count ("ca" differs from "çá"), but order by the base letter first,
// so "Ábacaxi" sorts beside "abacate" rather than after "z".
int CompararSemCaixa(std::string_view utf8A, std::string_view utf8B);
int CompararSemCaixa(QStringView a, QStringView b);

// SQL LIKE over UTF-8 text, ignoring case as above: "%" matches any run, "_" one character,
// and the escape character (0 for none) makes the next pattern character literal.
bool CorrespondeLike(std::string_view padraoUtf8, std::string_view textoUtf8, char32_t escape);

}  // namespace panelora
