#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace panelora {

inline constexpr int kSaidaSucesso = 0;
inline constexpr int kSaidaFalha = 1;  // one line on `erros` says why
inline constexpr int kSaidaUsoErrado = 2;

// Runs the command line `argumentos` (without the program's name) on the book in
// `pastaPrograma`, or in the folder --pasta names; returns the exit status. Never creates a
// book: a folder without one is a failure.
int ExecutarCli(const QStringList& argumentos, const QString& pastaPrograma, QChar separadorDecimal,
                QTextStream& saida, QTextStream& erros);

}  // namespace panelora
