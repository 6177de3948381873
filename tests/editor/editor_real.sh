#!/usr/bin/env bash
# The editor in the real window: a recipe typed and saved through clicks and keys, then seen
# in the book and in the list. Arguments: the panelora executable, the folder for the
# screenshot.
programa=$1
saida=$2
source "$(dirname "$0")/../support/janela_x.sh"
iniciar_janela "$programa"

# A point of the window given in twips from the background's corner (3,3 in pixels).
clicar() { xdotool mousemove $((x0 + 3 + $1 / 15)) $((y0 + 3 + $2 / 15)) click 1; }
# A control of the detail screen, which lies at 135,1035 twips on the background.
clicar_tela() { clicar $((135 + $1)) $((1035 + $2)); }
digitar() { xdotool type --delay 20 "$1"; }
tecla() { xdotool key --delay 20 "$@"; }
# The darkest pixel of a part of the window, 0 (black) to 1 (white).
minimo() { import -window root -crop "$1+$((x0 + $2))+$((y0 + $3))" -format '%[fx:minima]' info:; }
escuro() { [ "$(minimo "$@" | cut -c1)" = 0 ]; }
branco() { [ "$(minimo "$@")" = 1 ]; }
cor() { import -window root -crop "1x1+$((x0 + $1))+$((y0 + $2))" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:; }

clicar 1260 330   # the new-recipe button
aberto() { [ "$(cor 15 505)" = 224,255,255 ]; }   # the editor has grown to its full height
esperar aberto || falhar "the editor did not open"
clicar_tela 3000 270 && digitar "Bolo de fubá d'Avó"
clicar_tela 8500 270 && digitar "Doces"
clicar_tela 7000 2000 && digitar "Misture tudo." && tecla Return && digitar "Asse por 40 minutos."
clicar_tela 2500 3230 && digitar "farinha"
clicar_tela 1000 3680 && digitar "2"
clicar_tela 3300 3680 && digitar "xícaras"
clicar_tela 3400 4320   # Salvar Dados
clicar_tela 2500 3230 && digitar "ovos"
clicar_tela 1000 3680 && digitar "3"
tecla alt+d
esperar escuro 40x8 70 158 || falhar "the second line did not reach the tree"
import -window root -crop "751x520+$x0+$y0" +repage "$saida/editor.png"

clicar_tela 9700 6220   # Salvar Receita
# The query runs again on every try: the save lands a moment after the click.
linhas_guardadas() { [ "$(sqlite3 "$pasta/dadosr.lst" 'select count(*) from Ingredientes')" = 2 ]; }
esperar linhas_guardadas || falhar "the recipe and its two lines are not in the book"
[ "$(sqlite3 "$pasta/dadosr.lst" "select Nome || '|' || Classificacao || '|' || Modo from Receitas")" \
  = "$(printf "Bolo de fubá d'Avó|Doces|Misture tudo.\r\nAsse por 40 minutos.")" ] \
  || { sqlite3 "$pasta/dadosr.lst" 'select * from Receitas' >&2; falhar "the stored recipe differs"; }
[ "$(sqlite3 "$pasta/dadosr.lst" "select group_concat(Quantidade || ' ' || coalesce(Unidade, '-') || ' ' || Ingrediente, ',') from Ingredientes")" \
  = "2 xícaras farinha,3 - ovos" ] || falhar "the stored lines differ"

# The list with one row: text in the first, the second empty; neither the editor nor the
# background looks like that there.
listada() { escuro 300x11 17 100 && branco 300x8 17 122; }
esperar listada || falhar "the saved recipe does not show in the list"
echo "recipe typed, saved and listed; screenshot $saida/editor.png"
