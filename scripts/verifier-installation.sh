#!/usr/bin/env bash
# Installs the build (build/) with `cmake --install` into a temporary
# prefix, moves that prefix elsewhere and hides the build tree, then checks
# the installed programs from there (scripts/verifier-prefixe.sh): they must
# find their files relative to themselves, and nothing by accident in the
# build tree. The build tree gets its name back whatever happens.
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$PWD

travail=$(mktemp -d "${TMPDIR:-/tmp}/arbrix-installation.XXXXXX")
cache="build.masque-pendant-verification"
remettre() {
  if [ -d "$racine/$cache" ] && [ ! -e "$racine/build" ]; then mv "$racine/$cache" "$racine/build"; fi
  rm -rf "$travail"
}
trap remettre EXIT
trap 'exit 130' INT TERM

cmake --install build --prefix "$travail/premier" > "$travail/install.log"
mv "$travail/premier" "$travail/prefixe"
mv build "$cache"
echo "-- installé, puis déplacé dans $travail/prefixe ; build/ masqué"
bash scripts/verifier-prefixe.sh "$travail/prefixe"
