#!/usr/bin/env bash
# The real window under X: its size and outline, a hover picture, a drag by the background.
# Arguments: the panelora executable, the folder for the screenshot.
programa=$1
saida=$2
source "$(dirname "$0")/../support/janela_x.sh"
iniciar_janela "$programa"

read -r largura altura < <(xwininfo -id "$janela" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[ "$largura" = 751 ] && [ "$altura" = 520 ] || falhar "window is ${largura}x${altura}"

# The outline is the background picture: 745 x 516 at 3,3 of the window.
xwininfo -shape -id "$janela" | grep -q "Window shape extents: *745x516+3+3" \
  || { xwininfo -shape -id "$janela" >&2; falhar "outline is not the background"; }

pintada() { # the toolbar strip has been painted (it is blue, the screen behind is black)
  [ "$(import -window root -crop 1x1+$((x0 + 400))+$((y0 + 10)) -format '%[fx:int(255*b)]' info:)" -gt 200 ]
}
esperar pintada || falhar "the window was never painted"

botao() { recortar "$1" 14 6 44 44; }
mudou() { botao sobre; diferem antes sobre; }
xdotool mousemove $((x0 + 300)) $((y0 + 300))
botao antes
xdotool mousemove $((x0 + 36)) $((y0 + 28))
esperar mudou || falhar "hovering the list button did not change its picture"
xdotool mousemove $((x0 + 300)) $((y0 + 300))

import -window root -crop "751x520+$x0+$y0" +repage "$saida/screenshot.png"

xdotool mousemove $((x0 + 400)) $((y0 + 400)) mousedown 1
xdotool mousemove $((x0 + 440)) $((y0 + 420))
xdotool mousemove $((x0 + 500)) $((y0 + 450)) mouseup 1
moveu() { eval "$(xdotool getwindowgeometry --shell "$janela")"; [ "$X" -ne "$x0" ] || [ "$Y" -ne "$y0" ]; }
esperar moveu || falhar "dragging the background did not move the window"
eval "$(xdotool getwindowgeometry --shell "$janela")"
echo "window ${largura}x${altura}, dragged from $x0,$y0 to $X,$Y"
