#!/usr/bin/env bash
# Date-check list benchmark: times arbrix-cli controle-dates (whole command,
# start-up and document included, three runs each) on the large tree of the
# benchmarks (108,000 persons) in a fresh SQLite store, every kind of date
# ticked, union dates to the first spouse, then to both spouses.
#
#   bench/controle_dates_bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
. "$(dirname "$0")/commun.sh" controle_dates "$@"
. "$(dirname "$0")/grand_arbre.sh"
GED="$TRAVAIL/grand_arbre.ged"
CONFIG="$TRAVAIL/arbrix.ini"

construire_grand_arbre "$GED"
"$CLI" --config "$CONFIG" init --sqlite "$TRAVAIL/base" --pdf "$TRAVAIL/pdf" >/dev/null
"$CLI" --config "$CONFIG" importer "$GED" --description "Grand arbre" --active

chrono() {
  local libelle="$1"
  shift
  trois_temps "$TRAVAIL/sortie.txt" "$CLI" --config "$CONFIG" controle-dates "$@"
  local pages
  pages=$(pdfinfo "$(cat "$TRAVAIL/sortie.txt")" 2>/dev/null | awk '/^Pages:/ { print $2 }')
  printf '%-40s %s s  %s s  %s s   (%s pages)\n' "$libelle" "${TEMPS[0]}" "${TEMPS[1]}" "${TEMPS[2]}" "${pages:-?}"
}

chrono "toutes les dates, premier conjoint" --naissance --deces --mariage --separation
chrono "toutes les dates, deux conjoints" --naissance --deces --mariage --separation --deux-conjoints
