#pragma once

#include "core/Receita.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace panelora {

// The package text as the reader sees it: the bytes read field by field, a field ending at
// a comma or a line end, each followed by CR LF.
QString TextoCampos(QByteArrayView bytes);

// The text between the first "<TAG>" and the first "</TAG>" after it, CR LF kept; empty
// when either is missing.
QStringView PegarValorTag(QStringView texto, QStringView tag);

// Commas back from "\VG/".
QString Desescapar(QStringView valor);

enum class ErroPacote { Nenhum, Corrompido, Invalido };

// A package's text split into its recipe blocks.
class TextoPacote {
  public:
    // Checks the signature; on Invalido there are no blocks.
    explicit TextoPacote(QByteArrayView bytes);

    ErroPacote Erro() const { return erro_; }
    const std::vector<QStringView>& Blocos() const { return blocos_; }

  private:
    QString texto_;
    std::vector<QStringView> blocos_;
    ErroPacote erro_ = ErroPacote::Nenhum;
};

// A recipe as a block gives it, with its picture's bytes when they hold a picture of a sane
// size; nothing for a block without a name.
struct ReceitaPacote {
    Receita receita;
    QByteArray figura;
};
std::optional<ReceitaPacote> LerReceitaPacote(QStringView bloco);

// The name a block's row shows.
QString NomeBloco(QStringView bloco);

}  // namespace panelora
