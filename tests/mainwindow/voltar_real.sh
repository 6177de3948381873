#!/usr/bin/env bash
# The real window under X with no window manager: "Voltar" closes the list and leaves the
# window where it was, however the mouse moves afterwards.
# Arguments: the panelora executable.
programa=$1
source "$(dirname "$0")/../support/janela_x.sh"
iniciar_janela "$programa"

faixa() { recortar "$1" 5 56 700 23; } # the title strip, or the background under it
aberta() { faixa agora; diferem fechada agora; }
faixa fechada
xdotool mousemove $((x0 + 36)) $((y0 + 28)) click 1
esperar aberta || falhar "the list button opened no screen"

xdotool mousemove $((x0 + 715)) $((y0 + 67)) click 1
esperar eval '! aberta' || falhar "Voltar did not close the screen"
xdotool mousemove $((x0 + 300)) $((y0 + 300))
xdotool mousemove $((x0 + 420)) $((y0 + 380))

# The hover picture is drawn after the moves above are handled: then the window has
# done all it will with them.
recortar normal 14 6 44 44
xdotool mousemove $((x0 + 36)) $((y0 + 28))
realcado() { recortar sobre 14 6 44 44; diferem normal sobre; }
esperar realcado || falhar "the list button is no longer under its place: the window moved"
eval "$(xdotool getwindowgeometry --shell "$janela")"
[ "$X" -eq "$x0" ] && [ "$Y" -eq "$y0" ] || falhar "the window moved to $X,$Y from $x0,$y0"
