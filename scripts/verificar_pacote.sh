#!/usr/bin/env bash
# The Debian package as a cook gets it: Debian's checkers find no error in it, and its
# programs, unpacked into a throwaway root, start on a user who never ran them.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhar() { echo "FAIL: $*" >&2; exit 1; }

pacote=$(bash scripts/package.sh "$tmp" | tail -n 1)
versao=$(dpkg-deb -f "$pacote" Version)
lintian --fail-on error --info "$pacote"
metainfo=desktop/br.com.vortanel.Panelora.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$versao\"" "$metainfo" || falhar "no release $versao in $metainfo"

dpkg-deb -x "$pacote" "$tmp/raiz"
[ "$("$tmp/raiz/usr/bin/panelora-cli" --version)" = "panelora-cli $versao" ] \
  || falhar "installed panelora-cli --version"
mkdir "$tmp/casa"
env -u PANELORA_PASTA -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$tmp/casa" \
  QT_QPA_PLATFORM=offscreen PANELORA_SITE=http://127.0.0.1:9 \
  "$tmp/raiz/usr/bin/panelora" --iniciar-e-sair || falhar "the installed panelora did not start"
[ -s "$tmp/casa/.local/share/Panelora/Panelora/dadosr.lst" ] || falhar "the first start made no book"
# A download from the installed program reaches its network module: refused by a closed
# port, not for want of the module.
erro=$(env -u PANELORA_PASTA HOME="$tmp/casa" "$tmp/raiz/usr/bin/panelora-cli" importar-receita \
  http://127.0.0.1:9/receita.html 2>&1 >/dev/null || true)
case $erro in
  *"Falha ao baixar"*) case $erro in *módulo*) falhar "installed download: $erro" ;; esac ;;
  *) falhar "installed download: $erro" ;;
esac
echo "package $(basename "$pacote") checked"
