#pragma once

#include "livro/LinhaIngrediente.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace panelora {

// A whole recipe: every column of `Receitas` and its ingredient lines in their stored
// order. An empty text is a NULL column; a number the book does not hold is absent.
struct Receita {
    std::optional<qint64> id;  // absent for a recipe not stored yet
    QString nome;
    QDate data;
    QString classificacao;
    QString modo;  // lines end in CR LF
    std::optional<double> tipo;
    QString origem;
    std::optional<double> porcoes;
    QString preparo;
    QString tipoCalorias;  // "R", "P" or empty
    std::optional<double> calorias;
    QString observacao;  // lines end in CR LF
    QString figura;      // the picture's name in Fotos, empty for none
    std::vector<LinhaIngrediente> ingredientes;

    bool operator==(const Receita&) const = default;
};

// What saving does with a recipe's picture.
class EstadoFigura {
  public:
    enum class TipoFigura { Nenhuma, Guardada, Arquivo };

    // "NADA": the recipe has none.
    static EstadoFigura Nenhuma() { return EstadoFigura(TipoFigura::Nenhuma, {}); }
    // "OLD": the stored one, unchanged.
    static EstadoFigura Guardada() { return EstadoFigura(TipoFigura::Guardada, {}); }
    // A file the user chose, to be copied in.
    static EstadoFigura Arquivo(QString caminho) {
        return EstadoFigura(TipoFigura::Arquivo, std::move(caminho));
    }

    TipoFigura Tipo() const { return tipo_; }
    const QString& Caminho() const { return caminho_; }
    // "NADA", "OLD" or the chosen file's path.
    QString Texto() const;

    bool operator==(const EstadoFigura&) const = default;

  private:
    EstadoFigura(TipoFigura tipo, QString caminho) : tipo_(tipo), caminho_(std::move(caminho)) {}

    TipoFigura tipo_;
    QString caminho_;
};

// A recipe as a screen shows it, saved or not, with what saving would do to its picture.
struct ReceitaMostrada {
    Receita receita;
    EstadoFigura figura;
};

// A number as the book holds it, for showing: whole numbers without decimals, others with
// `separadorDecimal`; absent gives the empty text.
QString TextoNumero(std::optional<double> numero, QChar separadorDecimal = u'.');

}  // namespace panelora
