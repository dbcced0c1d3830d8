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
SAMPLES="${ARBRIX_SAMPLES:-$RACINE/tests/fixtures/echantillons}"
[ -x /usr/bin/time ] || { echo "/usr/bin/time manque (paquet time)" >&2; exit 1; }
GED="$TRAVAIL/grand_arbre.ged"

# 78 copies of willis.ged (31 lines per person) and 58 of "5.5.1 sample 1.ged"
# (16 lines per person): 2,608,288 lines, 108,368 persons. Each copy shifts
# every numeric cross-reference (@I12@, @F3@, @S7@...) by 100,000 x its rank,
# so that persons, unions and their links stay distinct and consistent.
python3 - "$SAMPLES/willis.ged" 78 "$SAMPLES/5.5.1 sample 1.ged" 58 "$GED" <<'PY'
import re, sys
willis, n_willis, exemple, n_exemple, sortie = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), sys.argv[5]
xref = re.compile(rb'@([A-Z]+)(\d+)@')

def corps(chemin):
    lignes = open(chemin, 'rb').read().splitlines()
    debut = next(i for i, l in enumerate(lignes) if l.startswith(b'0 @') and i > 0 and not l.startswith(b'0 @SUB'))
    fin = max(i for i, l in enumerate(lignes) if l.startswith(b'0 TRLR'))
    return lignes[:debut], b'\n'.join(lignes[debut:fin]) + b'\n'

entete, corps_willis = corps(willis)
_, corps_exemple = corps(exemple)
with open(sortie, 'wb') as f:
    f.write(b'\n'.join(entete) + b'\n')
    rang = 0
    for texte, n in ((corps_willis, n_willis), (corps_exemple, n_exemple)):
        for _ in range(n):
            decalage = 100000 * rang
            f.write(xref.sub(lambda m: b'@%s%d@' % (m.group(1), int(m.group(2)) + decalage), texte))
            rang += 1
    f.write(b'0 TRLR\n')
PY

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
