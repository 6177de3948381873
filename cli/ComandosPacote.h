#pragma once

#include <QString>
#include <QTextStream>

#include <optional>
#include <vector>

namespace panelora {

class LivroReceitas;
class Progresso;

// panelora-cli exportar ARQUIVO [--email MENSAGEM] [ID...]: the same package the tool bar's
// button writes for the same recipes; without ids, every recipe the list would let it take.
// With `email`, also the package's e-mail message there; no mail program is opened.
int ComandoExportar(LivroReceitas& livro, const QString& arquivo,
                    const std::optional<std::vector<qint64>>& ids, const QString& email,
                    Progresso& progresso, QTextStream& saida, QTextStream& erros);

// The duplicate question on the terminal; an empty answer is the default, Yes.
bool AceitarNoTerminal(const QString& nome, QTextStream& entrada, QTextStream& erros);

// panelora-cli importar ARQUIVO [--duplicadas sim|nao]: every recipe of the package. Without
// the option each duplicate name is asked on `entrada` when it is a terminal; otherwise the
// question's default, Yes, is taken.
int ComandoImportar(LivroReceitas& livro, const QString& arquivo, std::optional<bool> duplicadas,
                    QTextStream& entrada, bool entradaTerminal, QTextStream& saida,
                    QTextStream& erros);

}  // namespace panelora
