# Sourced by the checks of installed programs (verifier-prefixe.sh,
# verifier-paquet.sh): their messages, the sample they import, and the
# desktop program's windows on a virtual X server. The sourcing script sets
# `sujet` (what is checked, named in a failure) and `travail` (its
# temporary folder).
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
echantillons="$scripts/../tests/fixtures/echantillons"

echec() { echo "ÉCHEC ($sujet) : $*" >&2; exit 1; }
etape() { echo "-- $*"; }

# A new HOME in $travail, set for the rest of the script, filled by `cli` (a
# path or a name on the PATH): the configuration, an SQLite store holding
# one imported sample, and one list in its PDF folder, whose path goes into
# `liste_pdf`.
remplir_maison() {
  local cli=$1
  export HOME="$travail/maison"
  mkdir -p "$HOME"
  "$cli" init --sqlite "$HOME/Arbrix/Sqlite" --pdf "$HOME/Arbrix/Pdf" > /dev/null
  "$cli" importer "$echantillons/Harry_Potter.ged" --description "Les Potter" --active > /dev/null
  liste_pdf=$("$cli" controle-dates --naissance --deces --mariage)
}

# verifier-fenetres-installees.sh under xvfb-run: PROGRAMME FICHIER SUPPR.
fenetres_sur_ecran_virtuel() {
  xvfb-run -a -s "-screen 0 1280x900x24" \
    bash "$scripts/verifier-fenetres-installees.sh" "$1" "$2" "$travail" "$3"
}
