# Sourced by the real-window tests: the program started on a fresh folder, its window found.
# Sets pasta (the program folder), pid, janela, x0 and y0 (the window's corner on the screen).
set -euo pipefail
pasta=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$pasta"' EXIT

falhar() { echo "FAIL: $*" >&2; exit 1; }

# X is asynchronous: poll until the condition holds, and only a long bound tells
# "not yet" from "never".
esperar() {
  for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  return 1
}

# Starts the program $1 and waits for its window and for the book it makes.
iniciar_janela() {
  PANELORA_PASTA=$pasta "$1" &
  pid=$!
  esperar xdotool search --name '^Panelora$' || falhar "no window"
  janela=$(xdotool search --name '^Panelora$' | head -n 1)
  esperar test -f "$pasta/dadosr.lst" || falhar "the first start made no book"
  eval "$(xdotool getwindowgeometry --shell "$janela")"
  x0=$X
  y0=$Y
}

# A picture of the window's area at $2,$3 (window coordinates), $4 x $5, as $pasta/$1.png.
recortar() { import -window root -crop "${4}x${5}+$((x0 + $2))+$((y0 + $3))" +repage "$pasta/$1.png"; }
# Whether the pictures $pasta/$1.png and $pasta/$2.png differ in more than 50 pixels.
diferem() { [ "$(compare -metric AE "$pasta/$1.png" "$pasta/$2.png" null: 2>&1 || true)" -gt 50 ]; }
