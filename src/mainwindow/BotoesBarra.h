#pragma once

#include <QString>

#include <array>

namespace panelora {

// What each tool-bar button does.
enum class AcaoBarra {
    Listar,
    NovaReceita,
    Pesquisar,
    Imprimir,
    EnviarReceita,
    EnviarPacote,
    Internet,
    Backup,
    Restaurar,
    Minimizar,
    Sair,
};

struct BotaoBarra {
    AcaoBarra acao;
    const char16_t* nome;    // the control, e.g. "imgLstRcta"
    const char16_t* imagem;  // its pictures in the skin: botoes/<imagem>_norm.svg, _over.svg
    int esquerda;            // twips in the tool bar
    const char16_t* dica;    // the tool tip: what a click does
};

// The eleven tool-bar buttons, left to right.
inline constexpr std::array<BotaoBarra, 11> kBotoesBarra = {{
    {AcaoBarra::Listar, u"imgLstRcta", u"lstrcta", 180, u"Listar Receitas"},
    {AcaoBarra::NovaReceita, u"imgDetRcta", u"detrcta", 1185, u"Nova Receita"},
    {AcaoBarra::Pesquisar, u"imgPesRcta", u"pesrcta", 2205, u"Pesquisar Receitas"},
    {AcaoBarra::Imprimir, u"imgImpressao", u"impressao", 3210, u"Imprimir Receita"},
    {AcaoBarra::EnviarReceita, u"imgEmail", u"email", 4215, u"Enviar Receita por E-mail"},
    {AcaoBarra::EnviarPacote, u"imgTransmit", u"transmit", 5235, u"Enviar Pacote de Receitas"},
    {AcaoBarra::Internet, u"imgInternet", u"internet", 6240, u"Página na Internet"},
    {AcaoBarra::Backup, u"imgBackup", u"backup", 7245, u"Cópia de Segurança"},
    {AcaoBarra::Restaurar, u"imgRestore", u"restore", 8265, u"Restaurar Cópia de Segurança"},
    {AcaoBarra::Minimizar, u"imgMinimize", u"minimize", 9270, u"Minimizar"},
    {AcaoBarra::Sair, u"imgSaida", u"saida", 10275, u"Sair"},
}};

// The hover rule: the button under the mouse shows its Over picture, every other its Norm.
inline QString CompanheiroHover(const QString& botao, const QString& sobMouse) {
    return botao + (botao == sobMouse ? QStringLiteral("Over") : QStringLiteral("Norm"));
}

}  // namespace panelora
