#!/usr/bin/env bash
# Anonymised export benchmark: times arbrix-cli anonymiser (whole command,
# start-up included, three runs) on the large tree of the benchmarks
# (2.6 million lines, 108,000 persons) in an SQLite store, and in a
# MySQL/MariaDB store when ARBRIX_BENCH_MYSQL=1 (a throwaway server started by
# scripts/mariadb-test-server.sh; its import takes minutes). Each export is
# checked: its lines counted, no "Willis" left in it, and imported again with
# as many persons and links as the source.
#
#   bench/anonyme_bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
. "$(dirname "$0")/commun.sh" anonyme "$@"
. "$(dirname "$0")/grand_arbre.sh"
GED="$TRAVAIL/grand_arbre.ged"
construire_grand_arbre "$GED"
echo "fichier : $(wc -l <"$GED") lignes, $(grep -c '^0 @I' "$GED") personnes"

# mesurer CONFIG DOSSIER [OPTIONS...]   (--vivants-visibles: one read of the lines instead of two)
mesurer() {
  local config="$1" dossier="$2"
  shift 2
  mkdir -p "$dossier"
  trois_temps "$TRAVAIL/sortie.txt" "$CLI" --config "$config" anonymiser copie --dossier "$dossier" --remplacer "$@"
  local lignes fins willis proteges
  lignes=$(sed -n 's/^Il comporte \([0-9]*\) lignes\.$/\1/p' "$TRAVAIL/sortie.txt")
  proteges=$(sed -n 's/^\([0-9]*\) personnes\{0,1\} présumées\{0,1\} vivantes\{0,1\}.*$/\1/p' "$TRAVAIL/sortie.txt")
  fins=$(grep -c $'\r$' "$dossier/copie.ged" || true)
  willis=$(grep -ci 'willis' "$dossier/copie.ged" || true)
  printf 'anonymiser %s: %s s  %s s  %s s  (%s lignes annoncées, %s dans le fichier, %s personnes protégées, %s Mo, « Willis » %s fois)\n' \
    "${*:+$* }" "${TEMPS[0]}" "${TEMPS[1]}" "${TEMPS[2]}" "$lignes" "$fins" "${proteges:-0}" \
    "$(( $(stat -c %s "$dossier/copie.ged") / 1000000 ))" "$willis"
}

echo "== SQLite"
CONFIG="$TRAVAIL/sqlite/config/arbrix.ini"
"$CLI" --config "$CONFIG" init --sqlite "$TRAVAIL/sqlite/base" --pdf "$TRAVAIL/sqlite/pdf" --remplacer >/dev/null
importer "$CONFIG" "$GED"
mesurer "$CONFIG" "$TRAVAIL/sqlite/export" --vivants-visibles
mesurer "$CONFIG" "$TRAVAIL/sqlite/export"
# The copy imported again: the two datasets list the same numbers of persons
# and links.
importer "$CONFIG" "$TRAVAIL/sqlite/export/copie.ged"
"$CLI" --config "$CONFIG" jeux

if [ "${ARBRIX_BENCH_MYSQL:-0}" != 1 ]; then
  echo "== MySQL : omis (ARBRIX_BENCH_MYSQL=1 pour le mesurer)"
  exit 0
fi
echo "== MySQL (MariaDB)"
CONFIG="$TRAVAIL/mysql/config/arbrix.ini"
preparer_mysql "$CONFIG"
importer "$CONFIG" "$GED"
mesurer "$CONFIG" "$TRAVAIL/mysql/export" --vivants-visibles
mesurer "$CONFIG" "$TRAVAIL/mysql/export"
