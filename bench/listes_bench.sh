#!/usr/bin/env bash
# Checking lists benchmark: times arbrix-cli enfants-naturels and
# controle-dates (whole command, start-up and document included, three runs
# each) on the large tree of the benchmarks (108,000 persons) in an SQLite
# store and in a MySQL/MariaDB store (a throwaway server started by
# scripts/mariadb-test-server.sh, skipped when mariadbd is missing). Each list
# is also made once with --pas-a-pas (one read per person, as a list was
# first built) and both documents' texts are compared: they must be the same.
#
#   bench/listes_bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
. "$(dirname "$0")/commun.sh" listes "$@"
. "$(dirname "$0")/grand_arbre.sh"
GED="$TRAVAIL/grand_arbre.ged"
construire_grand_arbre "$GED"

LISTES=(
  "enfants-naturels|Enfants_naturels.pdf|"
  "enfants-naturels|Enfants_naturels.pdf|--pat1 Willis --pre1 Robert"
  "controle-dates|Dates_à_vérifier.pdf|--naissance --deces --mariage --separation"
  "controle-dates|Dates_à_vérifier.pdf|--naissance --deces --mariage --separation --deux-conjoints"
)

# The document's text without its header line (the time of printing).
texte_sans_heure() { pdftotext -layout "$1" - | sed -E 's/[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}//'; }

# mesurer CONFIG PDF: each list three times, then once person by person.
mesurer() {
  local config="$1" pdf="$2" entree commande document options
  for entree in "${LISTES[@]}"; do
    IFS='|' read -r commande document options <<<"$entree"
    # shellcheck disable=SC2086
    trois_temps /dev/null "$CLI" --config "$config" "$commande" $options
    texte_sans_heure "$pdf/$document" >"$TRAVAIL/ensembliste.txt"
    local pages debut fin
    pages=$(pdfinfo "$pdf/$document" | awk '/^Pages:/ { print $2 }')
    debut=$(date +%s.%N)
    # shellcheck disable=SC2086
    "$CLI" --config "$config" "$commande" $options --pas-a-pas >/dev/null
    fin=$(date +%s.%N)
    texte_sans_heure "$pdf/$document" >"$TRAVAIL/pas_a_pas.txt"
    local pareil="identiques"
    cmp -s "$TRAVAIL/ensembliste.txt" "$TRAVAIL/pas_a_pas.txt" || pareil="DIFFÉRENTS"
    printf '%-16s %-58s %s s  %s s  %s s  | pas à pas %s s  (%s pages, textes %s)\n' "$commande" "$options" \
      "${TEMPS[0]}" "${TEMPS[1]}" "${TEMPS[2]}" "$(secondes "$debut" "$fin")" "$pages" "$pareil"
  done
}

echo "== SQLite"
CONFIG="$TRAVAIL/sqlite/config/arbrix.ini"
"$CLI" --config "$CONFIG" init --sqlite "$TRAVAIL/sqlite/base" --pdf "$TRAVAIL/sqlite/pdf" --remplacer >/dev/null
importer "$CONFIG" "$GED"
mesurer "$CONFIG" "$TRAVAIL/sqlite/pdf"

mysql_ou_fin
echo "== MySQL (MariaDB)"
CONFIG="$TRAVAIL/mysql/config/arbrix.ini"
preparer_mysql "$CONFIG"
importer "$CONFIG" "$GED"
mesurer "$CONFIG" "$TRAVAIL/mysql/pdf"
