#pragma once

#include "livro/Receita.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace panelora {

// The first line of every package text.
QString AssinaturaPacote();

// Every comma as "\VG/": the reader splits the text at commas.
QString EscaparVirgulas(const QString& texto);
// A number as packages carry it: whole ones as digits, others with the comma escaped.
QString NumeroPacote(std::optional<double> numero);

// One recipe's block of tagged lines, in Windows-1252 with CR LF line ends, appended to
// `saida`. `figuraBase64` is the picture's Base64 lines; empty for a recipe without one.
void EscreverReceitaPacote(QByteArray& saida, const Receita& receita, QByteArrayView figuraBase64);

}  // namespace panelora
