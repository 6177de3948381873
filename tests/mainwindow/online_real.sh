#!/usr/bin/env bash
# The online page in the real window: at start it is fetched from a site on the loopback and
# shown inside the window with its banner and picture; the screenshot is online.png.
# Arguments: the panelora executable, the folder for the screenshot.
programa=$1
saida=$2
source "$(dirname "$0")/../support/janela_x.sh"

mkdir -p "$site/panelora/img"
convert -size 480x60 xc:'#ff8000' -gravity center -pointsize 28 -fill white \
  -annotate 0 'Panelora 2005' "$site/panelora/bnrvtl0001.gif"
convert -size 160x100 gradient:'#c04000'-'#ffe080' "$site/panelora/img/bolo.gif"
cat > "$site/panelora/novidades.htm" <<'HTML'
<html><body>
<img src="bnrvtl0001.gif">
<h2>Novidades</h2>
<p><img src="http://exemplo.invalido/img/bolo.gif" align="left">
Novo pacote de receitas de festa junina: canjica, pamonha, quentão e bolo de fubá.
Baixe pelo 6º ícone e importe com um clique.</p>
<p><a href="http://exemplo.invalido/pacotes">Ver todos os pacotes</a></p>
</body></html>
HTML
printf 'index.file\r\n%s/panelora/novidades.htm\r\n%s/panelora/img/bolo.gif\r\n' \
  "$endereco_site" "$endereco_site" > "$site/panelora/index.file"

iniciar_janela "$programa"
esperar test -f "$pasta/temporario/bolo.gif" || falhar "the page's picture was not stored"
cor() { import -window root -crop "1x1+$((x0 + $1))+$((y0 + $2))" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:; }
# The banner is the first thing on the page, at the browser's top left.
faixa() { [ "$(cor 40 70)" = 255,128,0 ]; }
esperar faixa || falhar "the page with its banner is not shown in the window"
grep -q bnrvtl0001.gif "$site/.pedidos" || falhar "the banner was not fetched from the site folder"
import -window root -crop "751x520+$x0+$y0" +repage "$saida/online.png"
echo "online page shown; screenshot $saida/online.png"
