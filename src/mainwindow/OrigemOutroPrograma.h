#pragma once

#include "exchange/OrigemImportacao.h"
#include "formatos/ReceitasImportadas.h"

namespace panelora {

// Another program's recipes as the import window lists and stores them.
class OrigemOutroPrograma : public OrigemImportacao {
  public:
    explicit OrigemOutroPrograma(ReceitasImportadas lidas) : lidas_(std::move(lidas)) {}

    QStringList Nomes() const override;
    // Tells how many were stored, left out as duplicates and refused, with the reader's
    // notices.
    QString Importar(LivroReceitas& livro, const std::vector<bool>& marcadas,
                     const std::function<bool(const QString& nome)>& aceitarDuplicada,
                     const QDate& hoje, Progresso* progresso) override;

  private:
    ReceitasImportadas lidas_;
};

}  // namespace panelora
