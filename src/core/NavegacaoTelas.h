#pragma once

#include "core/BancoDados.h"

#include <QString>

namespace panelora {

class PainelMensagem;

// A query the next list refresh shows instead of the whole book (a search result), with
// the calorie limit that refresh applies to per-serving recipes.
struct ConsultaLista {
    QString sql;
    Parametros parametros;
    int limiteCalorias = 0;
};

// What the screens ask of the main window that holds them.
class NavegacaoTelas {
  public:
    virtual ~NavegacaoTelas() = default;

    // Screen keys: "ListaReceitas", "DetalheReceitas", "NovaReceita", "PesquisaReceitas".
    virtual void MostrarTela(const QString& chave) = 0;
    virtual void VoltarTela() = 0;
    // The list refresh; with a pending search it shows only what was found.
    virtual void imgLstRcta_Click() = 0;
    virtual void DefinirConsultaLista(ConsultaLista consulta) = 0;
    // Hover reset: no tool-bar button highlighted.
    virtual void RestaurarBotoes() = 0;
    // The busy mark that turns away a second refresh, search, new recipe or online page.
    virtual bool& blnProcessando() = 0;
    // `picMsg`, the message panel of long operations.
    virtual PainelMensagem& picMsg() = 0;
    // The kind of the current screen: "Listagem", "Detalhe", "Pesquisa" or empty.
    virtual QString TipoTelaAtual() const = 0;
};

// Holds the busy mark for one action, however it ends.
class MarcaOcupado {
  public:
    explicit MarcaOcupado(bool& marca) : marca_(marca) { marca_ = true; }
    ~MarcaOcupado() { marca_ = false; }
    MarcaOcupado(const MarcaOcupado&) = delete;
    MarcaOcupado& operator=(const MarcaOcupado&) = delete;

  private:
    bool& marca_;
};

}  // namespace panelora
