#pragma once

namespace panelora {

// `blnProcessando`: set while an action runs, so that a click let in by its database calls
// or its long loop does not start a second refresh, search, opening, save or delete.
class Processamento {
  public:
    bool blnProcessando() const { return ocupado_; }

  private:
    friend class MarcaOcupado;
    bool ocupado_ = false;
};

// Holds the busy mark for one action, however it ends.
class MarcaOcupado {
  public:
    explicit MarcaOcupado(Processamento& processamento) : processamento_(processamento) {
        processamento_.ocupado_ = true;
    }
    ~MarcaOcupado() { processamento_.ocupado_ = false; }
    MarcaOcupado(const MarcaOcupado&) = delete;
    MarcaOcupado& operator=(const MarcaOcupado&) = delete;

  private:
    Processamento& processamento_;
};

}  // namespace panelora
