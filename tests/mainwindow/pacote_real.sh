#!/usr/bin/env bash
# Two real copies of the program under X: a second start with a package imports it in its
# own window, tells the first copy, and the first copy's window shows the list with it.
# Arguments: the panelora executable.
programa=$1
cli=$(dirname "$programa")/../cli/panelora-cli
source "$(dirname "$0")/../support/janela_x.sh"
export PANELORA_SITE=http://127.0.0.1:9
iniciar_janela "$programa"

# The package, exported by the command line from a book of its own.
outra=$(mktemp -d)
segunda=
trap 'for p in $pid $spid $segunda; do kill "$p" 2>/dev/null || true; done; rm -rf "$pasta" "$site" "$outra"' EXIT
cp "$pasta/dadosr.lst" "$outra/dadosr.lst"
sqlite3 "$outra/dadosr.lst" <<'SQL'
Insert Into Receitas (Nome, Data, Modo, Tipo, Origem, Porcoes, Calorias) Values ('Bolo importado', '2005-06-01', 'Asse.', 0, 'Minhas Receitas', 0, 0);
Insert Into Ingredientes (id_receitas, Ingrediente) Values (1, 'fubá');
SQL
"$cli" --pasta "$outra" exportar "$outra/pacote.pn\$" >/dev/null || falhar "no package exported"

PANELORA_PASTA=$pasta "$programa" "$outra/pacote.pn\$" &
segunda=$!
esperar xdotool search --name '^Importação do Pacote de Receitas$' \
  || falhar "the second copy showed no import window"
importacao=$(xdotool search --name '^Importação do Pacote de Receitas$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$importacao")"
xdotool mousemove $((X + 292)) $((Y + 332)) click 1   # "Importar"
# The success box of the second copy, closed with Enter.
esperar xdotool search --name '^Panelora 2005$' || falhar "the import told nothing"
xdotool windowfocus --sync "$(xdotool search --name '^Panelora 2005$' | head -n 1)" key Return
terminou() { ! kill -0 "$segunda" 2>/dev/null; }
esperar terminou || falhar "the second copy did not end"
[ "$(sqlite3 "$pasta/dadosr.lst" 'select Nome from Receitas')" = "Bolo importado" ] \
  || falhar "the recipe is not in the book"

# The first copy opened its list on the imported recipe: one row of dark text, white below.
minimo() { import -window root -crop "$1+$((x0 + $2))+$((y0 + $3))" -format '%[fx:minima]' info:; }
listada() { [ "$(minimo 300x11 17 100 | cut -c1)" = 0 ] && [ "$(minimo 300x8 17 122)" = 1 ]; }
esperar listada || falhar "the first copy's window does not list the imported recipe"
echo "a second copy imported a package and the first copy listed it"
