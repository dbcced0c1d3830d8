# The ancestry trees of the benchmarks; sourced after commun.sh.
#   plus_profond FICHIER      the person with the longest line of ancestors
#   ecrire_effondre FICHIER   a collapsed ascent 40 generations deep
#   ecrire_complet FICHIER    a complete pedigree of 17 generations
# and sets where the benchmarks keep them: GED (the large tree), EFFONDRE and
# COMPLET, in TRAVAIL.
GED="$TRAVAIL/grand_arbre.ged"
EFFONDRE="$TRAVAIL/effondre.ged"
COMPLET="$TRAVAIL/complet.ged"

# plus_profond FICHIER: the person of the file whose line of ancestors is
# longest (the last one among equals: deep in the file; a later FAMC or HUSB
# or WIFE replacing the earlier, as the import does), that ancestor and
# the number of generations from one to the other, on one line.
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
        parents[courant[1]] = int(m.group(2))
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

# ecrire_effondre FICHIER: person 1 and 40 generations of ancestors, each
# generation's couple (2g and 2g + 1) the brother and sister children of the
# next couple: 81 persons reached by 2^40 lines of ascent.
ecrire_effondre() {
python3 - "$1" <<'PY'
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
}

# ecrire_complet FICHIER: a complete pedigree of 17 generations, person n's
# parents 2n and 2n + 1 (Sosa numbering) up to 2^17 - 1 = 131,071.
ecrire_complet() {
python3 - "$1" <<'PY'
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
}
