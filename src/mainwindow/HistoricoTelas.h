#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace panelora {

enum class TipoTela { Listagem, Detalhe, Pesquisa };

// The visible state of the three screens and the title strip, in twips, as the screen
// switch reads and leaves it.
struct EstadoTelas {
    bool listaVisivel = false;
    bool detalheVisivel = false;
    bool pesquisaVisivel = false;
    int alturaLista = 6540;
    int alturaDetalhe = 6540;
    bool tituloVisivel = false;
    QString titulo;

    bool Visivel(TipoTela tipo) const;
    bool operator==(const EstadoTelas&) const = default;
};

// The screen switch and its five-entry history ("Voltar" walks it back); slot 0 is always
// empty.
class HistoricoTelas {
  public:
    static constexpr int kMaximo = 5;
    static constexpr int kAlturaCheia = 6540;
    static constexpr int kAlturaSobPesquisa = 3780;

    // Shows the screen of `chave` and records it; returns the panel to bring to the front,
    // nothing for an unknown key.
    std::optional<TipoTela> MostrarTela(const QString& chave, EstadoTelas& estado);
    // Closes the current screen and uncovers the previous one still shown.
    void VoltarTela(EstadoTelas& estado);
    // The current screen's title, once its content is known; kept for going back to it.
    void DefinirTituloAtual(const QString& titulo) { entradas_[intTelas_].titulo = titulo; }
    // The online page takes the whole window and forgets the screens.
    void Esvaziar();

    int intTelas() const { return intTelas_; }
    // An entry as title + tab + kind ("Listagem", "Detalhe", "Pesquisa"); empty when unused.
    QString strTelas(int slot) const;
    // The kind of the current screen; none with no screen open.
    std::optional<TipoTela> TipoAtual() const { return entradas_[intTelas_].tipo; }

  private:
    struct EntradaTela {
        QString titulo;
        std::optional<TipoTela> tipo;  // none in an unused slot
    };

    void RegistrarTela(const QString& titulo, TipoTela tipo);
    std::optional<TipoTela> RetirarTopo();

    std::array<EntradaTela, kMaximo + 1> entradas_;
    std::uint8_t intTelas_ = 0;
};

}  // namespace panelora
