#pragma once

#include "exchange/EnderecosEmail.h"
#include "livro/Receita.h"

#include <QChar>
#include <QIODevice>
#include <QString>

namespace panelora {

inline constexpr char16_t kArquivoEmailReceita[] = u"~temp.eml";

// The recipe e-mail: an HTML page of `receita` as the editor shows it (its numbers written
// as their fields show them, with `separadorDecimal`) and, when `caminhoFigura` names a
// file with content, that picture as an inline part. False when the picture cannot be read
// midway or `destino` cannot be written.
bool GravarEmailReceita(const Receita& receita, QChar separadorDecimal,
                        const QString& caminhoFigura, const EnderecosEmail& enderecos,
                        QIODevice& destino);

}  // namespace panelora
