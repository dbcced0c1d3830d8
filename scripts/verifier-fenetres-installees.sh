#!/usr/bin/env bash
# The installed desktop program, on the display it is given (run under
# xvfb-run by scripts/verifier-prefixe.sh and scripts/verifier-paquet.sh):
#   verifier-fenetres-installees.sh PROGRAMME FICHIER.ged DOSSIER_DE_TRAVAIL
# PROGRAMME is a path, or a name looked up on the PATH as a menu entry's
# Exec is.
# A first start opens the set-up wizard; with arbrix.ini written (HOME as
# left by the caller), `arbrix FICHIER.ged` opens the main window. Each
# window must appear within 30 s, with nothing written on standard error.
set -euo pipefail
programme=$1
fichier=$2
travail=$3

# The real display, whatever the tests chose (offscreen).
unset QT_QPA_PLATFORM
# What a desktop session gives its programs (Qt warns without it).
export XDG_RUNTIME_DIR="$travail/runtime"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

echec() { echo "ÉCHEC de l'installation : $*" >&2; exit 1; }

# Starts arbrix with the given HOME and arguments, waits for a window titled
# `titre`, takes a picture of the screen, then ends the program.
fenetre() {
  local maison=$1 titre=$2 image=$3
  shift 3
  HOME="$maison" "$programme" "$@" > "$travail/arbrix.out" 2> "$travail/arbrix.err" &
  local pid=$!
  if ! timeout 30 xdotool search --sync --onlyvisible --name "^${titre}\$" > /dev/null; then
    kill "$pid" 2> /dev/null || true
    cat "$travail/arbrix.err" >&2
    echec "la fenêtre « $titre » ne s'est pas ouverte"
  fi
  sleep 1
  import -window root "$travail/$image" 2> /dev/null || true
  kill -0 "$pid" 2> /dev/null || echec "arbrix s'est arrêté après avoir ouvert « $titre »"
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  if [ -s "$travail/arbrix.err" ]; then
    cat "$travail/arbrix.err" >&2
    echec "arbrix a écrit sur la sortie d'erreur"
  fi
}

mkdir -p "$travail/nouvelle-maison"
fenetre "$travail/nouvelle-maison" "Arbrix - Configuration initiale" premier-demarrage.png
fenetre "$HOME" "Arbrix - Utilitaires de généalogie" fenetre-principale.png "$fichier"
