#pragma once

#include "exchange/LeituraPacote.h"
#include "livro/LivroReceitas.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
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
QString TextoImportacaoCancelada();
QString TextoReceitaDuplicada(const QString& nome);
// The box for a package that cannot be imported.
QString TextoErroPacote(ErroPacote erro);
// The success box, with the blocks left out for want of a name.
QString TextoSucessoImportacao(const ResultadoImportacao& resultado);
// The package could not be unpacked for want of room (or of a place to unpack it).
QString TextoFalhaGravacaoPacote();
// The line added to the success message when blocks without a name were left out.
QString TextoReceitasSemNome(int semNome);

// A package unpacked, ready to import. Its text is read from the scratch file block by block
// at each pass, so a package of any size is read in the memory of a few blocks.
class PacoteAberto {
  public:
    // Unpacks `caminhoPacote` into a scratch file in `pastaTrabalho` and checks it, on another
    // thread: `progresso`, when given, steps through the unpacking, the window kept painted.
    PacoteAberto(const QString& caminhoPacote, const QString& pastaTrabalho,
                 Progresso* progresso = nullptr);

    ErroPacote Erro() const { return erro_; }
    // The number of recipe blocks.
    int Quantidade() const { return blocos_; }
    // One name per recipe block, in package order, read on another thread.
    QStringList Nomes(Progresso* progresso = nullptr) const;

    // Inserts the recipes whose rows are marked, all in one transaction. A recipe whose
    // name the book holds already, ignoring case, or one this import took before, comes in
    // only when `aceitarDuplicada` says so. A block without a name is skipped, and a
    // picture that is not one is left out. The blocks are read and their pictures decoded on
    // other threads while this one inserts; `progresso` steps once per recipe.
    ResultadoImportacao Importar(LivroReceitas& livro, const std::vector<bool>& marcadas,
                                 const std::function<bool(const QString& nome)>& aceitarDuplicada,
                                 const QDate& hoje, Progresso* progresso = nullptr) const;

  private:
    ErroPacote erro_ = ErroPacote::Corrompido;
    // The unpacked text, read from its start by each pass.
    mutable QFile arquivoTexto_;
    int blocos_ = 0;
};

}  // namespace panelora
