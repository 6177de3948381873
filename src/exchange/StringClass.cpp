/*
 * Collects text in a padded buffer whose first comprimento_ characters are the value; the rest is
 * spare room.
 */
#include "exchange/StringClass.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace panelora {

QString StringClass::Value() const {
    return buffer_.left(comprimento_);
}

void StringClass::Value(QStringView texto) {
    buffer_.clear();
    comprimento_ = 0;
    Append(texto);
}

void StringClass::Append(QStringView texto) {
    if (texto.size() > std::numeric_limits<qint32>::max() - comprimento_)
        throw std::length_error("StringClass: texto maior que o limite de 32 bits");
    const qsizetype novo = comprimento_ + texto.size();
    // Rounds up to whole steps: 10001 characters give (10001 + 9999) / 10000 * 10000 = 20000.
    if (novo > buffer_.size()) buffer_.resize((novo + kPedaco - 1) / kPedaco * kPedaco, u' ');
    std::copy(texto.begin(), texto.end(), buffer_.begin() + comprimento_);
    comprimento_ = static_cast<qint32>(novo);
}

}  // namespace panelora
