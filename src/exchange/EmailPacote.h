#pragma once

#include "exchange/EnderecosEmail.h"

#include <QIODevice>
#include <QString>

#include <functional>

namespace panelora {

inline constexpr char16_t kArquivoEmailPacote[] = u"~temppct.eml";

// Hands each packed recipe's name, in package order, to `cada`: read when the message is
// written, so a book of any size never has its names held.
using NomesPacote = std::function<void(const std::function<void(const QString&)>& cada)>;

// The package e-mail: the names of the packed recipes in an HTML text, written out as they
// come, and the package file `caminhoPacote` as a Base64 attachment. False when the package
// cannot be read or `destino` cannot be written.
bool GravarEmailPacote(const NomesPacote& nomesReceitas, const QString& caminhoPacote,
                       const EnderecosEmail& enderecos, QIODevice& destino);

}  // namespace panelora
