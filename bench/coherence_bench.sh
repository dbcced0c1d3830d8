#!/usr/bin/env bash
# Coherence check benchmark: times arbrix-cli coherence with every rule
# (whole command, start-up and document included, three runs) on the large
# tree of the benchmarks (108,000 persons) in an SQLite store and in a
# MySQL/MariaDB store (a throwaway server started by
# scripts/mariadb-test-server.sh, skipped when mariadbd is missing), and
# gives the outcome: findings, persons, pages of Coherence.pdf, the findings
# of each rule; the findings of both stores are compared. The target is
# under 3 s.
#
# With ARBRIX_BENCH_DIR=DOSSIER ARBRIX_BENCH_KEEP=1, a second run reuses the
# tree and the SQLite store of the first (the MySQL store is made anew).
#
#   bench/coherence_bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
. "$(dirname "$0")/commun.sh" coherence "$@"
. "$(dirname "$0")/grand_arbre.sh"
GED="$TRAVAIL/grand_arbre.ged"
[ -s "$GED" ] || construire_grand_arbre "$GED"

# The check with every rule: its findings on standard output, its document's
# path and outcome into $TRAVAIL/bilan.txt (shown on a failure).
coherence() {
  "$CLI" --config "$1" coherence 2>"$TRAVAIL/bilan.txt" || { cat "$TRAVAIL/bilan.txt" >&2; return 1; }
}

# mesurer CONFIG PDF: the check three times, then what it found (the
# findings of the last run, by rule).
mesurer() {
  local config="$1" pdf="$2" constats="$TRAVAIL/constats.tsv"
  trois_temps "$constats" coherence "$config"
  local pages
  pages=$(pdfinfo "$pdf/Coherence.pdf" | awk '/^Pages:/ { print $2 }')
  printf 'coherence (toutes les règles) : %s s  %s s  %s s  | %s (%s lignes, %s pages)\n' \
    "${TEMPS[0]}" "${TEMPS[1]}" "${TEMPS[2]}" "$(tail -n 1 "$TRAVAIL/bilan.txt")" "$(wc -l <"$constats")" "$pages"
  cut -f 2 "$constats" | sort | uniq -c | sort -rn | awk '{ printf "  %-24s %s\n", $2, $1 }'
}

echo "== SQLite"
CONFIG="$TRAVAIL/sqlite/config/arbrix.ini"
if [ -f "$CONFIG" ] && "$CLI" --config "$CONFIG" jeux 2>/dev/null | grep -q '^\* '; then
  echo "importation : base réutilisée ($TRAVAIL/sqlite)"
else
  "$CLI" --config "$CONFIG" init --sqlite "$TRAVAIL/sqlite/base" --pdf "$TRAVAIL/sqlite/pdf" --remplacer >/dev/null
  importer "$CONFIG" "$GED"
fi
mesurer "$CONFIG" "$TRAVAIL/sqlite/pdf"
cp "$TRAVAIL/constats.tsv" "$TRAVAIL/constats_sqlite.tsv"

mysql_ou_fin
echo "== MySQL (MariaDB)"
CONFIG="$TRAVAIL/mysql/config/arbrix.ini"
preparer_mysql "$CONFIG"
importer "$CONFIG" "$GED"
mesurer "$CONFIG" "$TRAVAIL/mysql/pdf"
pareil="identiques"
cmp -s "$TRAVAIL/constats.tsv" "$TRAVAIL/constats_sqlite.tsv" || pareil="DIFFÉRENTS"
echo "constats des deux bases : $pareil"
