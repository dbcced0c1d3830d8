#!/usr/bin/env bash
# Combining marks benchmark: GEDCOM files where one person has a NAME whose
# given name carries a long run of ANSEL combining marks (file in ANSEL), or a
# birth PLAC followed by a long run of UTF-8 combining marks (file in UTF-8),
# each imported into a fresh SQLite store with arbrix-cli; prints the wall time
# of each import. Runs of several lengths show how the time grows with the run.
#
#   bench/accents_bench.sh [BUILD_FOLDER]     (default: build)
#
# The marks cycle through the combining classes of the acute (230), the dot
# below (220) and the cedilla (202), which canonical reordering must sort; the
# ANSEL run adds the ligature half U+FE20 and the UTF-8 run follows a Cyrillic
# name, so that both normal forms take ICU's path rather than the Latin table.
# Every line stays under 1,000,000 bytes, the longest line the import is meant
# to take.
# ARBRIX_BENCH_LIMITE (seconds, default 900) stops an import that takes longer;
# ARBRIX_BENCH_CODAGES (default "ANSEL UTF-8") chooses the files.
# Everything it writes goes to a temporary folder (ARBRIX_BENCH_DIR to choose
# it), removed at the end unless ARBRIX_BENCH_KEEP=1.
set -euo pipefail
. "$(dirname "$0")/commun.sh" accents "$@"
LIMITE="${ARBRIX_BENCH_LIMITE:-900}"

# Writes FILE: CODAGE is ANSEL (the run in the NAME, one byte a mark) or UTF-8
# (the run in the birth PLAC, two bytes a mark); OCTETS is the run's size in
# bytes.
ecrire_gedcom() {
  python3 - "$1" "$2" "$3" <<'PY'
import sys
codage, octets, sortie = sys.argv[1], int(sys.argv[2]), sys.argv[3]
if codage == "ANSEL":
    # Written before their letter: the marks land on the J of Jean.
    cycle = b"\xE2\xF2\xF0\xEB"  # U+0301 U+0323 U+0327 U+FE20
    marques = (cycle * (octets // len(cycle) + 1))[:octets]
    nom, lieu = b"1 NAME " + marques + b"Jean /Dupont/", b"2 PLAC Lyon"
else:
    cycle = "\u0301\u0323\u0327".encode()  # two bytes each
    marques = (cycle * (octets // len(cycle) + 1))[:octets // 2 * 2]
    nom, lieu = b"1 NAME Jean /Dupont/", "2 PLAC Москва".encode() + marques
lignes = [b"0 HEAD", b"1 GEDC", b"2 VERS 5.5.1", b"2 FORM LINEAGE-LINKED",
          b"1 CHAR " + codage.encode(), b"0 @I1@ INDI", nom, b"1 SEX M", b"1 BIRT", lieu,
          b"0 @I2@ INDI", b"1 NAME Marie /Dupont/", b"0 TRLR"]
assert max(len(l) for l in lignes) < 1_000_000, "line over 1,000,000 bytes"
open(sortie, "wb").write(b"\n".join(lignes) + b"\n")
PY
}

# Imports FILE into a fresh store and prints one row of the table.
mesurer() {
  local codage="$1" octets="$2" ged="$TRAVAIL/accents_$1_$2.ged"
  local base="$TRAVAIL/base_$1_$2" config="$TRAVAIL/config_$1_$2/arbrix.ini"
  ecrire_gedcom "$codage" "$octets" "$ged"
  local ligne_max
  ligne_max=$(LC_ALL=C awk '{ if (length($0) > m) m = length($0) } END { print m }' "$ged")
  "$CLI" --config "$config" init --sqlite "$base" --pdf "$TRAVAIL/pdf" --remplacer >/dev/null
  local debut fin code=0
  debut=$(date +%s.%N)
  timeout "$LIMITE" "$CLI" --config "$config" importer "$ged" --description "accents" \
    >"$TRAVAIL/sortie.txt" 2>&1 || code=$?
  fin=$(date +%s.%N)
  local duree
  duree=$(awk -v d="$debut" -v f="$fin" 'BEGIN { printf "%.2f s", f - d }')
  [ "$code" = 124 ] && duree="> $LIMITE s (arrêtée)"
  printf '| %-6s | %9d | %9d | %-22s | %4s |\n' "$codage" "$octets" "$ligne_max" "$duree" "$code"
  rm -rf "$base"
}

echo "| codage | marques (octets) | plus longue ligne (octets) | durée (mur) | code de sortie |"
echo "|---|---|---|---|---|"
for codage in ${ARBRIX_BENCH_CODAGES:-ANSEL UTF-8}; do
  case "$codage" in
    ANSEL) tailles="200000 600000 990000" ;;
    UTF-8) tailles="200000 400000 990000" ;;
    *) echo "codage inconnu : $codage (ANSEL ou UTF-8)" >&2; exit 2 ;;
  esac
  for octets in $tailles; do mesurer "$codage" "$octets"; done
done
