#!/usr/bin/env bash
# Sosa numbering benchmark: times arbrix-cli ascendance --type sosa (whole
# command: start-up, connection, the numbering, then the statistics printed
# or Ascendance_Sosa.pdf written; three runs each), with --statistiques and
# with its document, on three trees imported as three datasets of one
# SQLite store, then of one MySQL store (a throwaway MariaDB server started
# by scripts/mariadb-test-server.sh, skipped when mariadbd is missing):
#   - the large tree of the benchmarks (108,368 persons), from the person of
#     its last part with the deepest ancestry;
#   - a collapsed ascent 40 generations deep (2^40 lines of ascent: 2^40
#     numbers in its last generation for two persons);
#   - a complete pedigree of 17 generations (131,071 persons, all ancestors
#     of person 1).
# The statistics of both stores are compared line for line.
#
# With ARBRIX_BENCH_DIR=DOSSIER ARBRIX_BENCH_KEEP=1, a second run reuses the
# trees and the SQLite store of the first (the MySQL store is made anew).
#
#   bench/sosa_bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
. "$(dirname "$0")/commun.sh" sosa "$@"
. "$(dirname "$0")/grand_arbre.sh"
. "$(dirname "$0")/arbres_ascendance.sh"
ARBRES=(grand effondre complet)

[ -s "$GED" ] || construire_grand_arbre "$GED"
[ -s "$EFFONDRE" ] || ecrire_effondre "$EFFONDRE"
[ -s "$COMPLET" ] || ecrire_complet "$COMPLET"
[ -s "$TRAVAIL/plus_profond.txt" ] || plus_profond "$GED" >"$TRAVAIL/plus_profond.txt"
read -r PROFOND ANCETRE GENERATIONS <"$TRAVAIL/plus_profond.txt"
echo "grand arbre : personne $PROFOND, $GENERATIONS générations jusqu'à $ANCETRE"

fichier_de() {
  case "$1" in
    grand) echo "$GED" ;;
    effondre) echo "$EFFONDRE" ;;
    complet) echo "$COMPLET" ;;
  esac
}
reference_de() { if [ "$1" = grand ]; then echo "$PROFOND"; else echo 1; fi; }

# importer_arbres CONFIG: the three trees as datasets 1, 2 and 3 of the
# store of CONFIG, in the order of ARBRES.
importer_arbres() {
  local arbre
  for arbre in "${ARBRES[@]}"; do importer "$1" "$(fichier_de "$arbre")"; done
}

# sosa CONFIG ARGUMENTS...: the command; a failure shows its message and
# stops the benchmark, a notice (a loop) is kept in $TRAVAIL/avis.txt.
sosa() {
  local config="$1"
  shift
  "$CLI" --config "$config" ascendance "$@" --type sosa 2>"$TRAVAIL/avis.txt" || { cat "$TRAVAIL/avis.txt" >&2; return 1; }
}

# ligne MAGASIN LIBELLE ISSUE: one row of the table, the times in TEMPS.
ligne() {
  printf '%-7s %-34s %6s s %6s s %6s s   %s\n' "$1" "$2" "${TEMPS[0]}" "${TEMPS[1]}" "${TEMPS[2]}" "$3"
}

# mesurer MAGASIN CONFIG PDF: for each tree, made the active dataset, the
# statistics then the document three times each; the statistics kept in
# $TRAVAIL/statistiques_MAGASIN_ARBRE.tsv.
mesurer() {
  local magasin="$1" config="$2" pdf="$3" rang=0 arbre
  for arbre in "${ARBRES[@]}"; do
    rang=$((rang + 1))
    "$CLI" --config "$config" jeux --actif "$rang" >/dev/null
    local reference tableau="$TRAVAIL/statistiques_${magasin}_$arbre.tsv"
    reference=$(reference_de "$arbre")
    trois_temps "$tableau" sosa "$config" "$reference" --statistiques
    local total
    total=$(awk -F '\t' '$1 == "total" { printf "%s trouvés, %s distincts, %s %%, implexe %s %%", $3, $4, $5, $6 }' "$tableau")
    [ ! -s "$TRAVAIL/avis.txt" ] || total="$total ; avis : $(head -n 1 "$TRAVAIL/avis.txt")"
    ligne "$magasin" "$arbre ($reference) --statistiques" "$(($(wc -l <"$tableau") - 1)) générations : $total"
    trois_temps "$TRAVAIL/sortie.txt" sosa "$config" "$reference"
    local document="$pdf/Ascendance_Sosa.pdf" pages taille
    pages=$(pdfinfo "$document" | awk '/^Pages:/ { print $2 }')
    taille=$(du -k "$document" | cut -f 1)
    ligne "$magasin" "$arbre ($reference) document" "$pages pages, $taille Ko"
  done
}

echo "== SQLite"
CONFIG="$TRAVAIL/sqlite/config/arbrix.ini"
if [ -f "$CONFIG" ] && [ "$("$CLI" --config "$CONFIG" jeux 2>/dev/null | grep -c '^[* ] [0-9]')" = 3 ]; then
  echo "importation : base réutilisée ($TRAVAIL/sqlite)"
else
  "$CLI" --config "$CONFIG" init --sqlite "$TRAVAIL/sqlite/base" --pdf "$TRAVAIL/sqlite/pdf" --remplacer >/dev/null
  importer_arbres "$CONFIG"
fi
mesurer SQLite "$CONFIG" "$TRAVAIL/sqlite/pdf"

mysql_ou_fin
echo "== MySQL (MariaDB)"
CONFIG="$TRAVAIL/mysql/config/arbrix.ini"
preparer_mysql "$CONFIG"
importer_arbres "$CONFIG"
mesurer MySQL "$CONFIG" "$TRAVAIL/mysql/pdf"
for arbre in "${ARBRES[@]}"; do
  pareil="identiques"
  cmp -s "$TRAVAIL/statistiques_SQLite_$arbre.tsv" "$TRAVAIL/statistiques_MySQL_$arbre.tsv" || pareil="DIFFÉRENTES"
  echo "statistiques des deux bases, $arbre : $pareil"
done
