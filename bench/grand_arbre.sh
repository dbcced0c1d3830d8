# The large tree of the benchmarks; sourced after commun.sh.
#   construire_grand_arbre FICHIER [COPIES_WILLIS [COPIES_EXEMPLE]]
#   construire_petit_arbre FICHIER
SAMPLES="${ARBRIX_SAMPLES:-$RACINE/tests/fixtures/echantillons}"

# 78 copies of willis.ged (31 lines per person) and 58 of "5.5.1 sample 1.ged"
# (16 lines per person): 2,608,288 lines, 108,368 persons. Each copy shifts
# every numeric cross-reference (@I12@, @F3@, @S7@...) by 100,000 x its rank,
# so that persons, unions and their links stay distinct and consistent.
# Other numbers of copies give other sizes: each copy of willis.ged adds 23,534
# lines, each of "5.5.1 sample 1.ged" 13,321, and the header and trailer 18.
construire_grand_arbre() {
python3 - "$SAMPLES/willis.ged" "${2:-78}" "$SAMPLES/5.5.1 sample 1.ged" "${3:-58}" "$1" <<'PY'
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
}

# A small tree made the same way, both samples in it: 1 copy of willis.ged and
# 2 of "5.5.1 sample 1.ged", 50,194 lines.
construire_petit_arbre() {
  construire_grand_arbre "$1" 1 2
}
