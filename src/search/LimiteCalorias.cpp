/*
 * Reads a calorie limit by rewriting its accepted characters as a plain number with a point, "1,5"
 * becoming "1.5", and parsing that in full.
 */
#include "search/LimiteCalorias.h"

#include "livro/ValoresCampos.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace panelora {

std::optional<double> LerLimiteCalorias(const QString& texto, QChar separadorDecimal) {
    std::string numero;
    bool temSeparador = false;
    bool temDigito = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c >= u'0' && c <= u'9') {
            temDigito = true;
            numero += static_cast<char>(c.unicode());
        } else if (c == u'-' && i == 0) {
            numero += '-';
        } else if (EhSeparadorDecimal(c, separadorDecimal) && !temSeparador) {
            temSeparador = true;
            numero += '.';
        } else {
            return std::nullopt;
        }
    }
    // Stops a lone "-" or separator, which the loop lets through.
    if (!temDigito) return std::nullopt;
    // from_chars ignores the process locale, which Qt sets from the environment.
    double valor = 0;
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    // The whole text has to be consumed, and a number too large for a double fails here.
    if (erro != std::errc() || fim != numero.data() + numero.size()) return std::nullopt;
    // Only the whole part is checked: 2147483647.9 passes, while -2147483648.5 floors to
    // -2147483649 and is refused. The fraction is kept in the result.
    const double inteiro = std::floor(valor);
    if (inteiro < std::numeric_limits<int>::min() || inteiro > std::numeric_limits<int>::max())
        return std::nullopt;
    return valor;
}

}  // namespace panelora
