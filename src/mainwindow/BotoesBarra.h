#pragma once

#include <QString>

#include <array>

namespace panelora {

struct BotaoBarra {
    const char16_t* nome;    // the control, e.g. "imgLstRcta"
    const char16_t* imagem;  // its pictures in the skin: botoes/<imagem>_norm.svg, _over.svg
    int esquerda;            // twips in the tool bar
};

// The eleven tool-bar buttons, left to right.
inline constexpr std::array<BotaoBarra, 11> kBotoesBarra = {{
    {u"imgLstRcta", u"lstrcta", 180},
    {u"imgDetRcta", u"detrcta", 1185},
    {u"imgPesRcta", u"pesrcta", 2205},
    {u"imgImpressao", u"impressao", 3210},
    {u"imgEmail", u"email", 4215},
    {u"imgTransmit", u"transmit", 5235},
    {u"imgInternet", u"internet", 6240},
    {u"imgBackup", u"backup", 7245},
    {u"imgRestore", u"restore", 8265},
    {u"imgMinimize", u"minimize", 9270},
    {u"imgSaida", u"saida", 10275},
}};

// The hover rule: the button under the mouse shows its Over picture, every other its Norm.
inline QString CompanheiroHover(const QString& botao, const QString& sobMouse) {
    return botao + (botao == sobMouse ? QStringLiteral("Over") : QStringLiteral("Norm"));
}

}  // namespace panelora
