#!/usr/bin/env bash
# Runs the programs of an installed prefix from there, as a user would:
#   scripts/verifier-prefixe.sh PREFIXE
# The validators of the desktop files, arbrix-cli (version, set-up, an
# import, a list whose PDF carries the logo), its manual page and
# completion, and the desktop program on a virtual X server (first start,
# main window with a GEDCOM file given on its command line). Works in a
# temporary HOME. Exits non-zero at the first check that fails.
set -euo pipefail
P=$(cd "$1" && pwd)
sujet="préfixe $P"
source "$(dirname "$0")/verification-commune.sh"

travail=$(mktemp -d "${TMPDIR:-/tmp}/arbrix-prefixe.XXXXXX")
trap 'rm -rf "$travail"' EXIT

etape "validateurs"
desktop-file-validate "$P/share/applications/org.arbrix.Arbrix.desktop" ||
  echec "desktop-file-validate"
appstreamcli validate --no-net "$P/share/metainfo/org.arbrix.Arbrix.metainfo.xml" > "$travail/appstream.log" ||
  { cat "$travail/appstream.log" >&2; echec "appstreamcli validate"; }
cp -r "$P/share/mime" "$travail/mime"
XDG_DATA_HOME="$travail" update-mime-database "$travail/mime" 2> "$travail/mime.log" ||
  echec "update-mime-database"
if [ -s "$travail/mime.log" ]; then cat "$travail/mime.log" >&2; echec "les types de fichiers"; fi
grep -q '^text/vnd.familysearch.gedcom' "$travail/mime/types" || echec "le type GEDCOM n'est pas déclaré"

etape "versions"
version_cli=$("$P/bin/arbrix-cli" --version)
version_gui=$("$P/bin/arbrix" --version)
[[ "$version_cli" =~ ^arbrix-cli\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || echec "arbrix-cli --version : $version_cli"
[ "${version_gui#arbrix }" = "${version_cli#arbrix-cli }" ] || echec "arbrix --version : $version_gui"

etape "arbrix-cli : configuration, importation, une liste"
remplir_maison "$P/bin/arbrix-cli"
pdf=$liste_pdf
[ -f "$pdf" ] || echec "controle-dates n'a pas écrit de PDF ($pdf)"
pdftotext "$pdf" - | grep -q "Liste des dates à contrôler" || echec "le PDF de controle-dates ne se lit pas"
[ "$(pdfimages -list "$pdf" | tail -n +3 | wc -l)" -ge 1 ] || echec "le logo manque dans $pdf"

etape "page de manuel et complétion"
MANWIDTH=80 man -l "$P/share/man/man1/arbrix-cli.1.gz" 2> /dev/null | grep -q "arbrix-cli" ||
  echec "la page de manuel ne s'affiche pas"
completion=$(bash -c 'source "$1"; COMP_WORDS=(arbrix-cli imp); COMP_CWORD=1; _arbrix_cli; echo "${COMPREPLY[*]}"' \
  _ "$P/share/bash-completion/completions/arbrix-cli")
[ "$completion" = "importer" ] || echec "la complétion de « arbrix-cli imp » donne « $completion »"

etape "arbrix sur un serveur X virtuel"
fenetres_sur_ecran_virtuel "$P/bin/arbrix" "$echantillons/Harry_Potter.ged" "$P/lib/arbrix/arbrix_suppr"
etape "vérifié : $P"
