#pragma once

#include "livro/BancoDados.h"

#include <QString>

#include <functional>

namespace panelora::bench {

// The reference: the query on a fresh connection with nothing registered, as stock SQLite
// compares text, every column of every row read. The number of rows.
size_t ConsultaCrua(const QString& caminho, const QString& sql, const Parametros& parametros);

// Best times of the two sides, in rounds that alternate so a busy machine slows both alike;
// prints the ratio line. Each side returns what it found, and both must find the same.
void CompararLados(const char* nome, const std::function<size_t()>& nosso,
                   const std::function<size_t()>& referencia, double meta, int rodadas = 15);

}  // namespace panelora::bench
