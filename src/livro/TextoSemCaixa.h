#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace panelora {

// Text comparison that ignores case for every letter, accented ones included ("Çá" equals
// "çÁ"). Accents still count ("ca" differs from "çá"), but order by the base letter first,
// so "Ábacaxi" sorts beside "abacate" rather than after "z".
int CompararSemCaixa(std::string_view utf8A, std::string_view utf8B);
int CompararSemCaixa(QStringView a, QStringView b);

// CompararSemCaixa's second order alone, for texts whose ChaveSemCaixa are equal: case folded,
// accents kept. Folds as it goes, so a sort's ties cost no text copies.
int CompararDobrado(QStringView a, QStringView b);

// CompararSemCaixa's first order alone: "Açúcar" equals "acucar".
int CompararSemAcentos(std::string_view utf8A, std::string_view utf8B);

// The form CompararSemCaixa orders by first: case folded, accents dropped. Sorting many texts
// by these keys, with CompararSemCaixa breaking ties, gives its order at a fraction of the cost.
QString ChaveSemCaixa(QStringView texto);

// SQL LIKE over UTF-8 text, ignoring case as above: "%" matches any run, "_" one character,
// and the escape character (0 for none) makes the next pattern character literal.
bool CorrespondeLike(std::string_view padraoUtf8, std::string_view textoUtf8, char32_t escape);

// A LIKE pattern folded once, to be matched against many texts (a query's rows). Without
// accents, "acucar" and "Açúcar" match each other too.
class PadraoLike {
  public:
    PadraoLike(std::string_view padraoUtf8, char32_t escape, bool semAcentos = false);

    bool Corresponde(std::string_view textoUtf8) const;
    char32_t Escape() const { return escape_; }
    bool SemAcentos() const { return semAcentos_; }

  private:
    std::u32string padrao_;
    char32_t escape_;
    bool semAcentos_;
    char32_t escapeDobrado_;
};

}  // namespace panelora
