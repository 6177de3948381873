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

QString TextoPacoteCorrompido();
QString TextoPacoteInvalido();
QString TextoImportacaoRealizada();
QString TextoReceitaDuplicada(const QString& nome);

// The unpacked package text beside the program's book while a package is imported.
inline constexpr char16_t kNomeTextoImportacao[] = u"PacoteReceita.pnl";

// A package unpacked and split into its recipes, ready to import.
class PacoteAberto {
  public:
    // Unpacks `caminhoPacote` into `caminhoTexto` (replaced) and reads it.
    PacoteAberto(const QString& caminhoPacote, const QString& caminhoTexto);

    ErroPacote Erro() const { return erro_; }
    // One name per recipe block, in package order.
    QStringList Nomes() const;

    // Inserts the recipes whose rows are marked, all in one transaction. A recipe whose
    // name the book holds already, ignoring case, or one this import took before, comes in
    // only when `aceitarDuplicada` says so. A block without a name is skipped, and a
    // picture that is not one is left out. Returns how many recipes came in.
    int Importar(LivroReceitas& livro, const std::vector<bool>& marcadas,
                 const std::function<bool(const QString& nome)>& aceitarDuplicada,
                 const QDate& hoje, Progresso* progresso = nullptr) const;

  private:
    ErroPacote erro_ = ErroPacote::Corrompido;
    // The unpacked text, read where it lies: mapped while the package is open.
    QFile arquivoTexto_;
    std::unique_ptr<TextoPacote> texto_;
};

}  // namespace panelora
