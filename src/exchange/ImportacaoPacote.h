#pragma once

#include "exchange/LeituraPacote.h"
#include "livro/LivroReceitas.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace panelora {

class Progresso;

struct ResultadoImportacao {
    int importadas = 0;
    // Marked blocks left out for an empty name.
    int semNome = 0;
};

QString TextoPacoteCorrompido();
QString TextoPacoteInvalido();
QString TextoImportacaoRealizada();
QString TextoReceitaDuplicada(const QString& nome);
// The box for a package that cannot be imported.
QString TextoErroPacote(ErroPacote erro);
// The success box, with the blocks left out for want of a name.
QString TextoSucessoImportacao(const ResultadoImportacao& resultado);
// The package could not be unpacked for want of room (or of a place to unpack it).
QString TextoFalhaGravacaoPacote();
// The line added to the success message when blocks without a name were left out.
QString TextoReceitasSemNome(int semNome);

// A package unpacked and split into its recipes, ready to import.
class PacoteAberto {
  public:
    // Unpacks `caminhoPacote` into a scratch file in `pastaTrabalho` and reads it.
    PacoteAberto(const QString& caminhoPacote, const QString& pastaTrabalho);

    ErroPacote Erro() const { return erro_; }
    // One name per recipe block, in package order.
    QStringList Nomes() const;

    // Inserts the recipes whose rows are marked, all in one transaction. A recipe whose
    // name the book holds already, ignoring case, or one this import took before, comes in
    // only when `aceitarDuplicada` says so. A block without a name is skipped, and a
    // picture that is not one is left out.
    ResultadoImportacao Importar(LivroReceitas& livro, const std::vector<bool>& marcadas,
                                 const std::function<bool(const QString& nome)>& aceitarDuplicada,
                                 const QDate& hoje, Progresso* progresso = nullptr) const;

  private:
    ErroPacote erro_ = ErroPacote::Corrompido;
    // The unpacked text, read where it lies: mapped while the package is open.
    QFile arquivoTexto_;
    std::unique_ptr<TextoPacote> texto_;
};

}  // namespace panelora
