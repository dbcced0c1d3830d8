#!/usr/bin/env bash
# Ancestry lists benchmark: times arbrix-cli ascendance (whole command,
# start-up and documents included, three runs each) for the three kinds of
# list
#   - on the large tree of the benchmarks (108,000 persons), from the person
#     of its last part with the deepest ancestry;
#   - on a collapsed ascent 40 generations deep (each generation's couple the
#     children of the next couple: 2^40 lines of ascent);
#   - on a complete pedigree of 17 generations (131,071 persons, every one an
#     ancestor of the first: the most parents to read).
#
#   bench/ascendance_bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
. "$(dirname "$0")/commun.sh" ascendance "$@"
. "$(dirname "$0")/grand_arbre.sh"
. "$(dirname "$0")/arbres_ascendance.sh"

construire_grand_arbre "$GED"
ecrire_effondre "$EFFONDRE"
ecrire_complet "$COMPLET"

# chrono CONFIG LIBELLE ARGUMENTS...: three runs, their wall times and the
# documents written (a refusal prints its message on standard error).
chrono() {
  local config="$1" libelle="$2"
  shift 2
  local temps=()
  for _ in 1 2 3; do
    local debut fin
    debut=$(date +%s.%N)
    "$CLI" --config "$config" ascendance "$@" >"$TRAVAIL/sortie.txt" 2>"$TRAVAIL/erreur.txt" || true
    fin=$(date +%s.%N)
    temps+=("$(awk -v a="$debut" -v b="$fin" 'BEGIN { printf "%.2f", b - a }')")
  done
  local issue
  issue="$(wc -l <"$TRAVAIL/sortie.txt") fichiers"
  [ -s "$TRAVAIL/erreur.txt" ] && issue="$issue, $(head -c 40 "$TRAVAIL/erreur.txt" | tr '\n' ' ')"
  printf '%-46s %s s  %s s  %s s   (%s)\n' "$libelle" "${temps[0]}" "${temps[1]}" "${temps[2]}" "$issue"
}

for arbre in grand effondre complet; do
  config="$TRAVAIL/$arbre/config/arbrix.ini"
  case "$arbre" in
    grand) fichier="$GED" ;;
    effondre) fichier="$EFFONDRE" ;;
    complet) fichier="$COMPLET" ;;
  esac
  "$CLI" --config "$config" init --sqlite "$TRAVAIL/$arbre/base" --pdf "$TRAVAIL/$arbre/pdf" --remplacer >/dev/null
  "$CLI" --config "$config" importer "$fichier" --description "banc d'essai" >/dev/null
  if [ "$arbre" = grand ]; then
    read -r reference ancetre generations < <(plus_profond "$GED")
    echo "Grand arbre : personne $reference, $generations générations jusqu'à $ancetre"
  elif [ "$arbre" = effondre ]; then
    reference=1; ancetre=80; generations=41
    echo "Ascendance effondrée : personne 1, 41 générations, 2^40 lignes"
  else
    reference=1; ancetre=131071; generations=17
    echo "Ascendance complète : personne 1, 17 générations, 131 070 ancêtres"
  fi
  chrono "$config" "$arbre : agnat" "$reference" --type agnat --numeros --conjoints --nombre
  chrono "$config" "$arbre : ancetre $ancetre" "$reference" --type ancetre --ancetre "$ancetre" --numeros --conjoints
  chrono "$config" "$arbre : plus_eloi (N = 9)" "$reference" --type plus_eloi --generations 9 --numeros --conjoints
done
