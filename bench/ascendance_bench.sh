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
GED="$TRAVAIL/grand_arbre.ged"
EFFONDRE="$TRAVAIL/effondre.ged"
COMPLET="$TRAVAIL/complet.ged"

construire_grand_arbre "$GED"

# The person of the file whose line of ancestors is longest (the last one
# among equals: deep in the file), and that ancestor.
plus_profond() {
python3 - "$1" <<'PY'
import re, sys
parents, union = {}, {}
courant = None
for ligne in open(sys.argv[1], encoding='utf-8', errors='replace'):
    m = re.match(r'0 @([A-Z]+)(\d+)@ (INDI|FAM)', ligne)
    if m:
        courant = (m.group(3), int(m.group(2)))
        if m.group(3) == 'FAM':
            union[courant[1]] = [None, None]
        continue
    m = re.match(r'1 (FAMC|HUSB|WIFE) @[A-Z]+(\d+)@', ligne)
    if not m or courant is None:
        continue
    if m.group(1) == 'FAMC' and courant[0] == 'INDI':
        parents.setdefault(courant[1], int(m.group(2)))
    elif courant[0] == 'FAM':
        union[courant[1]][0 if m.group(1) == 'HUSB' else 1] = int(m.group(2))
profondeur = {}
def plus_loin(p):
    pile, ordre = [p], []
    while pile:
        q = pile.pop()
        if q in profondeur or q in ordre:
            continue
        ordre.append(q)
        for r in union.get(parents.get(q), [None, None]):
            if r is not None and r not in profondeur:
                pile.append(r)
    for q in reversed(ordre):
        meilleur = (0, q)
        for r in union.get(parents.get(q), [None, None]):
            if r is not None and r in profondeur and profondeur[r][0] + 1 > meilleur[0]:
                meilleur = (profondeur[r][0] + 1, profondeur[r][1])
        profondeur[q] = meilleur
personnes = sorted(parents)
for p in personnes:
    plus_loin(p)
p = max(personnes, key=lambda q: (profondeur[q][0], q))
print(p, profondeur[p][1], profondeur[p][0] + 1)
PY
}

python3 - "$EFFONDRE" <<'PY'
import sys
g_max = 40
with open(sys.argv[1], 'w') as f:
    f.write('0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n')
    f.write('0 @I1@ INDI\n1 NAME Louis /Base/\n1 FAMC @F1@\n')
    for g in range(1, g_max + 1):
        for i, sexe in ((2 * g, 'M'), (2 * g + 1, 'F')):
            f.write('0 @I%d@ INDI\n1 NAME Prenom%d /Lignee%d/\n1 SEX %s\n1 FAMS @F%d@\n' % (i, i, g, sexe, g))
            if g < g_max:
                f.write('1 FAMC @F%d@\n' % (g + 1))
    for g in range(1, g_max + 1):
        f.write('0 @F%d@ FAM\n1 HUSB @I%d@\n1 WIFE @I%d@\n' % (g, 2 * g, 2 * g + 1))
        enfants = [1] if g == 1 else [2 * (g - 1), 2 * (g - 1) + 1]
        for e in enfants:
            f.write('1 CHIL @I%d@\n' % e)
    f.write('0 TRLR\n')
PY

# Person n's parents are 2n and 2n + 1 (Sosa numbering), up to 2^17 - 1.
python3 - "$COMPLET" <<'PY'
import sys
dernier = 2 ** 17 - 1
with open(sys.argv[1], 'w') as f:
    f.write('0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n')
    for n in range(1, dernier + 1):
        f.write('0 @I%d@ INDI\n1 NAME Prenom%d /Nom%d/\n' % (n, n, n))
        if 2 * n + 1 <= dernier:
            f.write('1 FAMC @F%d@\n' % n)
        if n > 1:
            f.write('1 FAMS @F%d@\n' % (n // 2))
    for n in range(1, (dernier + 1) // 2):
        f.write('0 @F%d@ FAM\n1 HUSB @I%d@\n1 WIFE @I%d@\n1 CHIL @I%d@\n' % (n, 2 * n, 2 * n + 1, n))
    f.write('0 TRLR\n')
PY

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
