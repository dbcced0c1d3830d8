#!/usr/bin/env bash
# The installed desktop program, on the display it is given (run under
# xvfb-run by scripts/verifier-prefixe.sh and scripts/verifier-paquet.sh):
#   verifier-fenetres-installees.sh PROGRAMME FICHIER.ged DOSSIER_DE_TRAVAIL SUPPR
# PROGRAMME is a path, or a name looked up on the PATH as a menu entry's
# Exec is; SUPPR is the installed arbrix_suppr, which the main window starts.
# A first start with a file opens the set-up wizard, taken through with its
# proposed answers (Enter on each screen, then on its closing message), then
# the main window; with arbrix.ini already written (HOME as left by the
# caller), `arbrix FICHIER.ged` opens the main window at once. Each window
# must appear within 30 s, with nothing written on standard error.
set -euo pipefail
programme=$1
fichier=$2
travail=$3
suppr=$4

# The real display, whatever the tests chose (offscreen).
unset QT_QPA_PLATFORM
# What a desktop session gives its programs (Qt warns without it).
export XDG_RUNTIME_DIR="$travail/runtime"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

echec() { echo "ÉCHEC de l'installation : $*" >&2; exit 1; }

attendre_fenetre() {
  local titre=$1 pid=$2
  if ! timeout 30 xdotool search --sync --onlyvisible --name "^${titre}\$" | head -n 1; then
    kill "$pid" 2> /dev/null || true
    cat "$travail/arbrix.err" >&2
    echec "la fenêtre « $titre » ne s'est pas ouverte"
  fi
}

# Takes a picture of the screen, checks that arbrix still runs, ends it and
# checks that it said nothing on standard error.
finir() {
  local image=$1 pid=$2
  sleep 1
  import -window root "$travail/$image" 2> /dev/null || true
  kill -0 "$pid" 2> /dev/null || echec "arbrix s'est arrêté"
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  if [ -s "$travail/arbrix.err" ]; then
    cat "$travail/arbrix.err" >&2
    echec "arbrix a écrit sur la sortie d'erreur"
  fi
}

lancer() {
  local maison=$1
  shift
  HOME="$maison" "$@" > "$travail/arbrix.out" 2> "$travail/arbrix.err" &
}

principale="Arbrix - Utilitaires de généalogie"

nouvelle="$travail/nouvelle-maison"
mkdir -p "$nouvelle"
lancer "$nouvelle" "$programme" "$fichier"
pid=$!
assistant=$(attendre_fenetre "Arbrix - Configuration initiale" "$pid")
# Welcome, store kind, SQLite folder, PDF folder (Terminer), closing message.
for _ in 1 2 3 4 5; do
  sleep 1
  xdotool key --window "$assistant" Return
done
attendre_fenetre "$principale" "$pid" > /dev/null
[ -f "$nouvelle/Arbrix/config/arbrix.ini" ] || echec "l'assistant n'a pas écrit arbrix.ini"
finir premier-demarrage.png "$pid"

# Runs a program with the caller's HOME, waits for its window `titre`, then
# ends it as finir does.
fenetre() {
  local titre=$1 image=$2
  shift 2
  lancer "$HOME" "$@"
  local pid=$!
  attendre_fenetre "$titre" "$pid" > /dev/null
  finir "$image" "$pid"
}

fenetre "$principale" fenetre-principale.png "$programme" "$fichier"
fenetre "Arbrix - suppression d'un jeu de données" suppression.png "$suppr"
