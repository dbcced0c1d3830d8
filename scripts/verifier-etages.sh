#!/usr/bin/env bash
# Checks the floors of src/: each folder includes only itself and the folders
# it stands on, and the core folders (and arbrix-cli) include no Qt header. Prints every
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
sans_qt="util storage import display pdf lists app cli"

fautes=0
for dossier in */; do
  dossier="${dossier%/}"
  if [ -z "${permis[$dossier]+x}" ]; then
    echo "src/$dossier : dossier sans étage déclaré dans scripts/verifier-etages.sh"
    fautes=$((fautes + 1))
    continue
  fi
  qt_interdit=0
  if grep -qw "$dossier" <<<"$sans_qt"; then qt_interdit=1; fi
  ecarts=$(grep -rnE '^#include ("[a-z_]+/|<Q)' "$dossier" | awk -v permis=" ${permis[$dossier]} " \
        -v dossier="$dossier" -v qt="$qt_interdit" '
    /#include </ { if (qt) print $0 " : Qt hors des fenêtres"; next }
    {
      cible = $0; sub(/.*#include "/, "", cible); sub(/\/.*/, "", cible)
      if (index(permis, " " cible " ") == 0) {
        fichier = $0; sub(/:.*/, "", fichier)
        print fichier " inclut " cible "/, étage au-dessus de " dossier "/"
      }
    }')
  if [ -n "$ecarts" ]; then
    echo "$ecarts"
    fautes=$((fautes + $(wc -l <<<"$ecarts")))
  fi
done
if [ "$fautes" -gt 0 ]; then
  echo "$fautes inclusion(s) hors des étages."
  exit 1
fi
echo "Étages respectés."
