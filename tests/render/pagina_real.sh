#!/usr/bin/env bash
# The recipe page in the real window: a recipe opened from the list by a double click, its
# page scrolled with the wheel. Arguments: the panelora executable, the folder for the
# screenshot.
programa=$1
saida=$2
source "$(dirname "$0")/../support/janela_x.sh"
# The online page, opened at start, fails at once on a closed loopback port.
export PANELORA_SITE=http://127.0.0.1:9
iniciar_janela "$programa"

# Paragraphs joined by "|", stored with CR LF between them as the program stores them.
modo=$(for i in $(seq 1 40); do printf 'Passo %d: mexa sempre e prove o tempero antes de seguir para o próximo passo da receita.|' "$i"; done)
sqlite3 "$pasta/dadosr.lst" <<SQL
Insert Into Receitas (Nome, Data, Classificacao, Modo, Tipo, Origem, Porcoes, Preparo,
                      Tipo_Calorias, Calorias)
  Values ('Bolo de fubá', '2005-06-01', 'Doces', replace('$modo', '|', char(13) || char(10)), 0, 'Minhas Receitas', 8, '40 minutos',
          'P', 250);
Insert Into Ingredientes (id_receitas, Quantidade, Unidade, Ingrediente)
  Values (1, '2', 'xícaras', 'fubá'), (1, '3', NULL, 'ovos'), (1, '1', 'colher', 'fermento');
SQL

cor() { import -window root -crop "1x1+$((x0 + $1))+$((y0 + $2))" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:; }
# The list's one row: dark text in its first line, white below it.
minimo() { import -window root -crop "$1+$((x0 + $2))+$((y0 + $3))" -format '%[fx:minima]' info:; }
listada() { [ "$(minimo 300x11 17 100 | cut -c1)" = 0 ] && [ "$(minimo 300x8 17 122)" = 1 ]; }
# The list button, clicked again while an opening of the online page turns it away.
listar() { xdotool mousemove $((x0 + 36)) $((y0 + 28)) click 1 && sleep 0.2 && listada; }
esperar listar || falhar "the recipe does not show in the list"
xdotool mousemove $((x0 + 60)) $((y0 + 105)) click --repeat 2 --delay 80 1

# The page is white where the list and the editor are light cyan.
pagina() { [ "$(cor 600 300)" = 255,255,255 ]; }
esperar pagina || falhar "the double click did not open the page"
recortar antes 0 0 751 520
xdotool mousemove $((x0 + 300)) $((y0 + 300)) click 5
rolada() { recortar depois 0 0 751 520 && diferem antes depois; }
esperar rolada || falhar "the wheel did not scroll the page"
# The page as it opens, its title at the top.
cp "$pasta/antes.png" "$saida/pagina.png"
echo "recipe page opened and scrolled; screenshot $saida/pagina.png"
