#pragma once

#include <QString>
#include <QTextStream>

namespace panelora {

class LivroReceitas;
class Progresso;

// panelora-cli backup ARQUIVO: the same file the tool bar's backup makes.
int ComandoBackup(LivroReceitas& livro, const QString& arquivo, Progresso& progresso,
                  QTextStream& saida, QTextStream& erros);

// panelora-cli restaurar ARQUIVO [--sim]: the tool bar's restore, its question asked on
// `entrada` unless `sim` answers it.
int ComandoRestaurar(const QString& pastaPrograma, const QString& arquivo, bool sim,
                     Progresso& progresso, QTextStream& entrada, QTextStream& saida,
                     QTextStream& erros);

// panelora-cli restaurar --desfazer: the book and pictures the last restore replaced put back.
int ComandoDesfazerRestauracao(const QString& pastaPrograma, QTextStream& saida,
                               QTextStream& erros);

}  // namespace panelora
