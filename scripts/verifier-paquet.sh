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
systeme=false
if [ "${1:-}" = "--systeme" ]; then systeme=true; shift; fi
paquet=$(realpath "$1")
sujet="paquet $paquet"
source "$(dirname "$0")/verification-commune.sh"
travail=$(mktemp -d "${TMPDIR:-/tmp}/arbrix-paquet.XXXXXX")
trap 'rm -rf "$travail"' EXIT

etape "métadonnées"
champ() { dpkg-deb -f "$paquet" "$1"; }
[ "$(champ Package)" = "arbrix" ] || echec "nom du paquet"
dependances=$(champ Depends)
# Computed from the programs by dpkg-shlibdeps, not listed by hand.
for bibliotheque in libqt6widgets6 libqt6uitools6 libsqlite3-0 libmariadb3 libicu libhpdf libzip; do
  grep -q "$bibliotheque" <<< "$dependances" || echec "dépendance manquante : $bibliotheque"
done
contenu=$(dpkg-deb -c "$paquet" | awk '{print $6}')
for fichier in ./usr/bin/arbrix ./usr/bin/arbrix-cli ./usr/lib/arbrix/arbrix_suppr \
    ./usr/share/arbrix/arbrix.ui ./usr/share/applications/org.arbrix.Arbrix.desktop \
    ./usr/share/man/man1/arbrix-cli.1.gz ./usr/share/bash-completion/completions/arbrix-cli; do
  grep -qx "$fichier" <<< "$contenu" || echec "fichier absent : $fichier"
done

if ! $systeme; then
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
remplir_maison arbrix-cli
# The menu's command, with its %f given the file a file manager would give.
read -r -a mots <<< "$commande"
for i in "${!mots[@]}"; do
  if [ "${mots[$i]}" = "%f" ]; then mots[$i]="$echantillons/Harry_Potter.ged"; fi
done
[ "${mots[0]}" = "arbrix" ] || echec "la commande du menu ne lance pas arbrix : $commande"
fenetres_sur_ecran_virtuel "${mots[0]}" "${mots[1]}" /usr/lib/arbrix/arbrix_suppr
etape "désinstallation"
empreinte() { (cd "$HOME/Arbrix" && find . -type f -exec md5sum {} + | sort); }
avant=$(empreinte)
grep -q "config/arbrix.ini" <<< "$avant" && grep -q "Sqlite/genealogie.db" <<< "$avant" &&
  grep -q "Pdf/Dates_à_vérifier.pdf" <<< "$avant" || echec "~/Arbrix n'a pas été rempli"
apt-get remove -y -qq arbrix > /dev/null
[ ! -e /usr/bin/arbrix ] || echec "arbrix est resté après la désinstallation"
[ "$(empreinte)" = "$avant" ] || echec "la désinstallation a touché ~/Arbrix"
etape "paquet vérifié sur le système"
