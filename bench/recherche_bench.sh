#!/usr/bin/env bash
# Person search benchmark: imports the large tree of the benchmarks (108,000
# persons) into a fresh SQLite store, then times arbrix-cli searches, each run
# three times (wall time of the whole command, start-up included):
#   - every person (a surname part without normal form matches everyone),
#   - a surname and a birth date criterion,
#   - one person's details by number,
#   - one person's summary.
#
#   bench/recherche_bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
. "$(dirname "$0")/commun.sh" recherche "$@"
. "$(dirname "$0")/grand_arbre.sh"
GED="$TRAVAIL/grand_arbre.ged"
CONFIG="$TRAVAIL/config/arbrix.ini"

construire_grand_arbre "$GED"
"$CLI" --config "$CONFIG" init --sqlite "$TRAVAIL/base" --pdf "$TRAVAIL/pdf" --remplacer >/dev/null
"$CLI" --config "$CONFIG" importer "$GED" --description "banc d'essai" >/dev/null

# chrono LIBELLE ARGUMENTS...: three runs, their wall times and the lines written.
chrono() {
  local libelle="$1"
  shift
  local temps=()
  for _ in 1 2 3; do
    local debut fin
    debut=$(date +%s.%N)
    "$CLI" --config "$CONFIG" "$@" >"$TRAVAIL/sortie.txt"
    fin=$(date +%s.%N)
    temps+=("$(awk -v a="$debut" -v b="$fin" 'BEGIN { printf "%.2f", b - a }')")
  done
  printf '%-44s %8s lignes   %s s  %s s  %s s\n' "$libelle" "$(wc -l <"$TRAVAIL/sortie.txt")" \
    "${temps[0]}" "${temps[1]}" "${temps[2]}"
}

chrono "chercher --nom - (toutes les personnes)" chercher --nom -
chrono "chercher --nom willis --naissance apres:1900" chercher --nom willis --naissance apres:1900
chrono "chercher --numero 3700141" chercher --numero 3700141
chrono "personne 3700141" personne 3700141
