#pragma once

#include "exchange/EnderecosEmail.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace panelora {

inline constexpr char16_t kArquivoEmailPacote[] = u"~temppct.eml";

// The package e-mail: the names of the packed recipes, in package order, in an HTML text
// and the package file `caminhoPacote` as a Base64 attachment. False when the package
// cannot be read or `destino` cannot be written.
bool GravarEmailPacote(const QStringList& nomesReceitas, const QString& caminhoPacote,
                       const EnderecosEmail& enderecos, QIODevice& destino);

}  // namespace panelora
