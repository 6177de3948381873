/*
 * Decides which of the three panels are visible, how tall the list and detail are and what the
 * title strip says, working only on the EstadoTelas passed in. MostrarTela marks a panel visible
 * and pushes its title and kind; VoltarTela pops entries, hides the topmost visible panel and
 * restores the title beneath. Slots 1 to intTelas_ are in use, and intTelas_ is 0 with no screen
 * open.
 */
#include "mainwindow/HistoricoTelas.h"

namespace panelora {
namespace {

const QString kListagem = QStringLiteral("Listagem");
const QString kDetalhe = QStringLiteral("Detalhe");
const QString kPesquisa = QStringLiteral("Pesquisa");

QString NomeTipo(TipoTela tipo) {
    switch (tipo) {
        case TipoTela::Listagem:
            return kListagem;
        case TipoTela::Detalhe:
            return kDetalhe;
        case TipoTela::Pesquisa:
            break;
    }
    return kPesquisa;
}

void AlturasSobPesquisa(EstadoTelas& estado, int altura) {
    estado.alturaLista = altura;
    estado.alturaDetalhe = altura;
}

}  // namespace

bool EstadoTelas::Visivel(TipoTela tipo) const {
    switch (tipo) {
        case TipoTela::Listagem:
            return listaVisivel;
        case TipoTela::Detalhe:
            return detalheVisivel;
        case TipoTela::Pesquisa:
            break;
    }
    return pesquisaVisivel;
}

std::optional<TipoTela> HistoricoTelas::MostrarTela(const QString& chave, EstadoTelas& estado) {
    TipoTela tipo;
    QString titulo;
    if (chave == u"ListaReceitas") {
        tipo = TipoTela::Listagem;
        titulo = QStringLiteral(" Receitas Cadastradas");
        estado.listaVisivel = true;
    } else if (chave == u"DetalheReceitas" || chave == u"NovaReceita") {
        tipo = TipoTela::Detalhe;
        titulo = chave == u"DetalheReceitas" ? QStringLiteral(" Nova Receita ")
                                             : QStringLiteral(" Alteração da Receita ");
        estado.detalheVisivel = true;
    } else if (chave == u"PesquisaReceitas") {
        tipo = TipoTela::Pesquisa;
        titulo = QStringLiteral(" Pesquisa de Receitas ");
        AlturasSobPesquisa(estado, kAlturaSobPesquisa);
        estado.pesquisaVisivel = true;
    } else {
        return std::nullopt;
    }
    RegistrarTela(titulo, tipo);
    estado.tituloVisivel = true;
    estado.titulo = titulo;
    return tipo;
}

QString HistoricoTelas::strTelas(int slot) const {
    const EntradaTela& entrada = entradas_.at(static_cast<size_t>(slot));
    return entrada.tipo ? entrada.titulo + u'\t' + NomeTipo(*entrada.tipo) : QString();
}

void HistoricoTelas::RegistrarTela(const QString& titulo, TipoTela tipo) {
    // When full, entries 2 to 5 move down to 1 to 4 and the oldest is lost: A B C D E plus F
    // becomes B C D E F.
    if (intTelas_ == kMaximo) {
        for (int i = 2; i <= kMaximo; ++i)
            entradas_[static_cast<size_t>(i - 1)] = entradas_[static_cast<size_t>(i)];
        intTelas_ = kMaximo - 1;
    }
    ++intTelas_;
    entradas_[intTelas_] = {titulo, tipo};
}

// Needs intTelas_ above 0: the counter is unsigned and would wrap from 0 to 255.
std::optional<TipoTela> HistoricoTelas::RetirarTopo() {
    const std::optional<TipoTela> tipo = entradas_[intTelas_].tipo;
    entradas_[intTelas_] = {};
    --intTelas_;
    return tipo;
}

void HistoricoTelas::VoltarTela(EstadoTelas& estado) {
    std::optional<TipoTela> fechada;
    while (intTelas_ > 0) {
        const std::optional<TipoTela> tipo = RetirarTopo();
        // Entries whose panel is already hidden are thrown away, so one call closes at most one
        // visible panel here.
        if (!tipo || !estado.Visivel(*tipo)) continue;
        fechada = tipo;
        switch (*tipo) {
            case TipoTela::Listagem:
                estado.listaVisivel = false;
                estado.alturaLista = kAlturaCheia;
                break;
            case TipoTela::Detalhe:
                estado.detalheVisivel = false;
                estado.alturaDetalhe = kAlturaCheia;
                break;
            case TipoTela::Pesquisa:
                AlturasSobPesquisa(estado, kAlturaCheia);
                estado.pesquisaVisivel = false;
                break;
        }
        break;
    }

    // After list, detail, list, the first return hides the list and brings back the detail's
    // title; the second hides the detail and clears the history, so the older list entry does not
    // reopen the list.
    if (!estado.listaVisivel && !estado.detalheVisivel && !estado.pesquisaVisivel) Esvaziar();
    if (intTelas_ == 0) {
        estado.tituloVisivel = false;
        return;
    }

    while (intTelas_ > 0) {
        const std::optional<TipoTela> tipo = entradas_[intTelas_].tipo;
        if (tipo && tipo != fechada && estado.Visivel(*tipo)) break;
        RetirarTopo();
    }

    if (intTelas_ > 0) {
        estado.titulo = entradas_[intTelas_].titulo;
        // Closing a panel over the search set its height to full, so both are cut to 3780 again.
        if (entradas_[intTelas_].tipo == TipoTela::Pesquisa)
            AlturasSobPesquisa(estado, kAlturaSobPesquisa);
    } else {
        // Reached when an older entry was pushed out: list, then detail five times, leaves only
        // detail entries, so going back closes the detail and then hides the still visible list as
        // well.
        estado.listaVisivel = estado.detalheVisivel = estado.pesquisaVisivel = false;
        estado.tituloVisivel = false;
    }
}

void HistoricoTelas::Esvaziar() {
    entradas_.fill({});
    intTelas_ = 0;
}

}  // namespace panelora
