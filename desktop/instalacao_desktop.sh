#!/usr/bin/env bash
# Installs into a temporary prefix and asks the desktop's own tools what a received package
# is and what opens it. Arguments: the build folder, this folder.
set -euo pipefail
build=$1
fonte=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhar() { echo "FALHOU: $*" >&2; exit 1; }

desktop-file-validate "$fonte/panelora.desktop"
cmake --install "$build" --prefix "$tmp/prefixo" > /dev/null
[ -x "$tmp/prefixo/bin/panelora" ] || falhar "panelora not installed"
[ -x "$tmp/prefixo/bin/panelora-cli" ] || falhar "panelora-cli not installed"
[ -s "$tmp/prefixo/share/icons/hicolor/scalable/apps/panelora.svg" ] || falhar "no icon"
for tamanho in 16 22 24 32 48 64 128 256; do
  icone="$tmp/prefixo/share/icons/hicolor/${tamanho}x${tamanho}/apps/panelora.png"
  [ "$(identify -format %wx%h "$icone")" = "${tamanho}x${tamanho}" ] || falhar "no ${tamanho}px icon"
done

export XDG_DATA_HOME="$tmp/prefixo/share" XDG_DATA_DIRS="$tmp/prefixo/share:/usr/share"
export XDG_CONFIG_HOME="$tmp/config"
# The lookups go through GLib's, which reads the shared-mime-info database.
export XDG_CURRENT_DESKTOP=GNOME
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"
pacote="$tmp/Bolo de fubá.pn\$"
printf 'x' > "$pacote"
tipo=$(xdg-mime query filetype "$pacote")
[ "$tipo" = application/x-panelora-pacote ] || falhar "file type is $tipo"
programa=$(xdg-mime query default application/x-panelora-pacote 2> /dev/null)
[ "$programa" = panelora.desktop ] || falhar "default is '$programa'"
