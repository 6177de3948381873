#pragma once

#include <QString>

#include <stdexcept>

namespace panelora {

// The one error a database call throws: the engine's number and its description.
class ErroBanco : public std::runtime_error {
  public:
    ErroBanco(int numero, const QString& descricao)
        : std::runtime_error(descricao.toStdString()), numero_(numero), descricao_(descricao) {}

    int numero() const { return numero_; }
    const QString& descricao() const { return descricao_; }

  private:
    int numero_;
    QString descricao_;
};

}  // namespace panelora
