#!/usr/bin/env bash
# Import benchmark: builds a GEDCOM file of about 2.6 million lines and 108,000
# persons by replicating two sample trees with shifted identifiers, imports it
# into a fresh SQLite store with arbrix-cli, and prints the wall time, the
# lines per second and the peak memory (from /usr/bin/time -v).
#
#   bench/import_bench.sh [BUILD_FOLDER]     (default: build)
#
# Everything it writes goes to a temporary folder (ARBRIX_BENCH_DIR to choose
# it), removed at the end unless ARBRIX_BENCH_KEEP=1.
set -euo pipefail
. "$(dirname "$0")/commun.sh" bench "$@"
. "$(dirname "$0")/grand_arbre.sh"
[ -x /usr/bin/time ] || { echo "/usr/bin/time manque (paquet time)" >&2; exit 1; }
GED="$TRAVAIL/grand_arbre.ged"

construire_grand_arbre "$GED"

LIGNES=$(wc -l < "$GED")
PERSONNES=$(grep -c '^0 @I' "$GED")
OCTETS=$(stat -c %s "$GED")

CONFIG="$TRAVAIL/config/arbrix.ini"
"$CLI" --config "$CONFIG" init --sqlite "$TRAVAIL/base" --pdf "$TRAVAIL/pdf" --remplacer >/dev/null
/usr/bin/time -v -o "$TRAVAIL/time.txt" \
  "$CLI" --config "$CONFIG" importer "$GED" --description "banc d'essai" >"$TRAVAIL/sortie.txt" 2>&1
cat "$TRAVAIL/sortie.txt"

MUR=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$TRAVAIL/time.txt")
RSS_KO=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$TRAVAIL/time.txt")
SECONDES=$(echo "$MUR" | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
python3 - "$LIGNES" "$PERSONNES" "$OCTETS" "$SECONDES" "$RSS_KO" <<'PY'
import sys
lignes, personnes, octets, secondes, rss_ko = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
mo = 1024 * 1024
print(f"fichier       : {lignes} lignes, {personnes} individus, {octets / mo:.1f} Mo")
print(f"durée (mur)   : {secondes:.2f} s")
print(f"débit         : {lignes / secondes:,.0f} lignes/s".replace(",", " "))
print(f"mémoire (RSS) : {rss_ko / 1024:.1f} Mo, {rss_ko * 1024 / octets:.2f} x la taille du fichier")
PY
