#!/usr/bin/env bash
# A real print job: a private cupsd with its own configuration and socket, one queue that
# writes what it gets to a file, a recipe printed to it through the print window, and the
# job's output read back. Nothing of the system's printing setup is touched.
set -euo pipefail
programa_teste=$1

pasta=$(mktemp -d)
chmod 755 "$pasta"
pid_cupsd=
terminar() {
  [ -n "$pid_cupsd" ] && kill "$pid_cupsd" 2>/dev/null && wait "$pid_cupsd" 2>/dev/null || true
  rm -rf "$pasta"
}
trap terminar EXIT

mkdir -p "$pasta"/{conf,spool/tmp,cache,estado,log,bin/backend}
chmod -R 777 "$pasta"/spool "$pasta"/cache "$pasta"/estado "$pasta"/log
touch "$pasta/saida.prn" && chmod 666 "$pasta/saida.prn"
socket="$pasta/cups.sock"
# The server's programs are the system's, but for one backend of our own that copies each
# job to the file its device address names.
for parte in /usr/lib/cups/*; do
  [ "$(basename "$parte")" = backend ] || ln -s "$parte" "$pasta/bin/"
done
cat > "$pasta/bin/backend/arquivo" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct arquivo "Panelora" "Arquivo"'; exit 0; }
destino=${DEVICE_URI#arquivo:}
if [ $# -ge 6 ]; then cat "$6" > "$destino"; else cat > "$destino"; fi
BACKEND
chmod 700 "$pasta/bin/backend/arquivo"
cat > "$pasta/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$pasta/conf/cups-files.conf" <<CONF
ServerRoot $pasta/conf
RequestRoot $pasta/spool
TempDir $pasta/spool/tmp
CacheDir $pasta/cache
StateDir $pasta/estado
AccessLog $pasta/log/access_log
ErrorLog $pasta/log/error_log
PageLog $pasta/log/page_log
ServerBin $pasta/bin
CONF

cupsd -f -c "$pasta/conf/cupsd.conf" -s "$pasta/conf/cups-files.conf" &
pid_cupsd=$!
export CUPS_SERVER=$socket
# A loaded machine can take a while to start it. lpstat -r succeeds either way: its words
# tell whether the scheduler is up.
for _ in $(seq 600); do
  [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && break
  sleep 0.1
done
lpstat -r

# A raw queue: the job's data lands in the file as the program sent it.
lpadmin -p panelora_teste -E -v "arquivo:$pasta/saida.prn" -m raw 2>/dev/null
cupsenable panelora_teste
cupsaccept panelora_teste

PANELORA_FILA_CUPS=panelora_teste QT_QPA_PLATFORM=offscreen "$programa_teste"

# The job leaves the queue once the file is written.
for _ in $(seq 300); do
  [ -z "$(lpstat -o panelora_teste 2>/dev/null)" ] && [ -s "$pasta/saida.prn" ] && break
  sleep 0.1
done
if ! pdftotext "$pasta/saida.prn" - | grep -q "Bolo de Fubá da Fila"; then
  echo "the job's output does not hold the recipe" >&2
  cat "$pasta/log/error_log" >&2 || true
  exit 1
fi
echo "job printed through $CUPS_SERVER"
