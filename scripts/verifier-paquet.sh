#!/usr/bin/env bash
# Checks a Debian package of Arbrix:
#   scripts/verifier-paquet.sh PAQUET.deb             its metadata, then its
#       files unpacked into a temporary folder and run from there
#       (scripts/verifier-prefixe.sh), without touching the system;
#   scripts/verifier-paquet.sh --systeme PAQUET.deb   installs it for real
#       with apt-get (as root), starts the menu entry's command, checks
#       arbrix-cli on the PATH, removes the package and checks that the
#       user's ~/Arbrix is left alone.
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
systeme=false
if [ "${1:-}" = "--systeme" ]; then systeme=true; shift; fi
paquet=$(realpath "$1")

echec() { echo "ÉCHEC du paquet $paquet : $*" >&2; exit 1; }
etape() { echo "-- $*"; }

etape "métadonnées"
champ() { dpkg-deb -f "$paquet" "$1"; }
[ "$(champ Package)" = "arbrix" ] || echec "nom du paquet"
dependances=$(champ Depends)
# Computed from the programs by dpkg-shlibdeps, not listed by hand.
for bibliotheque in libqt6widgets6 libqt6uitools6 libsqlite3-0 libmariadb3 libicu libhpdf libzip; do
  grep -q "$bibliotheque" <<< "$dependances" || echec "dépendance manquante : $bibliotheque"
done
dpkg-deb -c "$paquet" | awk '{print $6}' > /tmp/arbrix-paquet-contenu.$$
for fichier in ./usr/bin/arbrix ./usr/bin/arbrix-cli ./usr/lib/arbrix/arbrix_suppr \
    ./usr/share/arbrix/arbrix.ui ./usr/share/applications/org.arbrix.Arbrix.desktop \
    ./usr/share/man/man1/arbrix-cli.1.gz ./usr/share/bash-completion/completions/arbrix-cli; do
  grep -qx "$fichier" /tmp/arbrix-paquet-contenu.$$ || { rm -f /tmp/arbrix-paquet-contenu.$$; echec "fichier absent : $fichier"; }
done
rm -f /tmp/arbrix-paquet-contenu.$$

if ! $systeme; then
  travail=$(mktemp -d "${TMPDIR:-/tmp}/arbrix-paquet.XXXXXX")
  trap 'rm -rf "$travail"' EXIT
  dpkg-deb -x "$paquet" "$travail"
  etape "fichiers du paquet dépaquetés dans $travail"
  bash "$scripts/verifier-prefixe.sh" "$travail/usr"
  exit 0
fi

etape "installation avec apt-get"
apt-get install -y -qq "$paquet" > /dev/null
command -v arbrix-cli > /dev/null || echec "arbrix-cli n'est pas sur le PATH"
arbrix-cli --version
entree=/usr/share/applications/org.arbrix.Arbrix.desktop
commande=$(sed -n 's/^Exec=//p' "$entree")
echo "Exec du menu : $commande"
travail=$(mktemp -d "${TMPDIR:-/tmp}/arbrix-paquet.XXXXXX")
trap 'rm -rf "$travail"' EXIT
export HOME="$travail/maison"
mkdir -p "$HOME"
arbrix-cli init --sqlite "$HOME/Arbrix/Sqlite" --pdf "$HOME/Arbrix/Pdf" > /dev/null
arbrix-cli importer "$scripts/../tests/fixtures/echantillons/Sopranos.ged" --description "Les Soprano" \
  --active > /dev/null
arbrix-cli controle-dates --naissance --deces > /dev/null
# The menu's command, with its %f given the file a file manager would give.
read -r -a mots <<< "$commande"
for i in "${!mots[@]}"; do
  if [ "${mots[$i]}" = "%f" ]; then mots[$i]="$scripts/../tests/fixtures/echantillons/Harry_Potter.ged"; fi
done
[ "${mots[0]}" = "arbrix" ] || echec "la commande du menu ne lance pas arbrix : $commande"
xvfb-run -a -s "-screen 0 1280x900x24" bash "$scripts/verifier-fenetres-installees.sh" \
  "${mots[0]}" "${mots[1]}" "$travail" /usr/lib/arbrix/arbrix_suppr
etape "désinstallation"
empreinte() { (cd "$HOME/Arbrix" && find . -type f -exec md5sum {} + | sort); }
avant=$(empreinte)
grep -q "config/arbrix.ini" <<< "$avant" && grep -q "Sqlite/genealogie.db" <<< "$avant" &&
  grep -q "Pdf/Dates_à_vérifier.pdf" <<< "$avant" || echec "~/Arbrix n'a pas été rempli"
apt-get remove -y -qq arbrix > /dev/null
[ ! -e /usr/bin/arbrix ] || echec "arbrix est resté après la désinstallation"
[ "$(empreinte)" = "$avant" ] || echec "la désinstallation a touché ~/Arbrix"
etape "paquet vérifié sur le système"
