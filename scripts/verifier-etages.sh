#!/usr/bin/env bash
# Checks the floors of src/: each folder includes only itself and the folders
# it stands on, and the core folders include no Qt header. Prints every
# include that breaks the rule and fails if there is one.
set -euo pipefail
racine="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$racine/src"

declare -A permis=(
  [util]="util"
  [storage]="util storage"
  [import]="util storage import"
  [display]="util storage display"
  [pdf]="util pdf"
  [lists]="util storage import display pdf lists"
  [app]="util storage import app"
  [gui]="util storage import display pdf lists app gui"
  [cli]="util storage import display pdf lists app cli"
  [arbrix]="util storage app gui"
  [suppr]="util storage app gui"
)
noyau="util storage import display pdf lists app cli"

fautes=0
for dossier in */; do
  dossier="${dossier%/}"
  if [ -z "${permis[$dossier]+x}" ]; then
    echo "src/$dossier : dossier sans étage déclaré dans scripts/verifier-etages.sh"
    fautes=$((fautes + 1))
    continue
  fi
  while IFS= read -r ligne; do
    fichier="${ligne%%:*}"
    cible=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$ligne")
    if ! grep -qw "$cible" <<<"${permis[$dossier]}"; then
      echo "$fichier inclut $cible/, étage au-dessus de $dossier/"
      fautes=$((fautes + 1))
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "$dossier" || true)
  if grep -qw "$dossier" <<<"$noyau"; then
    while IFS= read -r ligne; do
      echo "$ligne : Qt dans le noyau"
      fautes=$((fautes + 1))
    done < <(grep -rnE '^#include <Q' "$dossier" || true)
  fi
done

if [ "$fautes" -gt 0 ]; then
  echo "$fautes inclusion(s) hors des étages."
  exit 1
fi
echo "Étages respectés."
