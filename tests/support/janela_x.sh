# Sourced by the real-window tests: the program started on a fresh folder, its window found.
# Sets pasta (the program folder), pid, janela, x0 and y0 (the window's corner on the screen),
# and site, the folder served as the maker's site at endereco_site.
set -euo pipefail
pasta=$(mktemp -d)
site=$(mktemp -d)
pid=
spid=
trap 'for p in $pid $spid; do kill "$p" 2>/dev/null || true; done; rm -rf "$pasta" "$site"' EXIT

falhar() { echo "FAIL: $*" >&2; exit 1; }

# X is asynchronous: poll until the condition holds, and only a long bound (a minute, for a
# loaded machine) tells "not yet" from "never".
esperar() {
  for _ in $(seq 1200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  return 1
}

python3 "$(dirname "${BASH_SOURCE[0]}")/site_teste.py" "$site" "$site/.porta" "$site/.pedidos" &
spid=$!
esperar test -s "$site/.porta" || falhar "no test site"
endereco_site=http://127.0.0.1:$(cat "$site/.porta")

# Starts the program $1 and waits for its window and for the book it makes.
iniciar_janela() {
  PANELORA_PASTA=$pasta PANELORA_SITE=$endereco_site "$1" &
  pid=$!
  esperar xdotool search --name '^Panelora$' || falhar "no window"
  janela=$(xdotool search --name '^Panelora$' | head -n 1)
  esperar test -f "$pasta/dadosr.lst" || falhar "the first start made no book"
  eval "$(xdotool getwindowgeometry --shell "$janela")"
  x0=$X
  y0=$Y
  # Half a second after start the online page opens by itself; without a page on the site
  # it closes again. Clicks wait for that, as the busy program would turn them away.
  if [ ! -e "$site/panelora/index.file" ]; then
    esperar grep -q index.file "$site/.pedidos" || falhar "the online page asked for no index"
    fechada() { [ "$(import -window root -crop "1x1+$((x0 + 300))+$((y0 + 300))" \
      -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)" != 255,255,224 ]; }
    esperar fechada || falhar "the online page did not close"
  fi
}

# A picture of the window's area at $2,$3 (window coordinates), $4 x $5, as $pasta/$1.png.
recortar() { import -window root -crop "${4}x${5}+$((x0 + $2))+$((y0 + $3))" +repage "$pasta/$1.png"; }
# Whether the pictures $pasta/$1.png and $pasta/$2.png differ in more than 50 pixels.
diferem() { [ "$(compare -metric AE "$pasta/$1.png" "$pasta/$2.png" null: 2>&1 || true)" -gt 50 ]; }
