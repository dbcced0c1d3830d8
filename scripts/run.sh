#!/usr/bin/env bash
# Installs what is missing, builds Arbrix and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ ! -x build/arbrix ]; then
  echo "Construit : $(ls build/arbrix* 2>/dev/null | tr '\n' ' ')"
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun affichage graphique (DISPLAY n'est pas défini)." >&2
  echo "Lancez Arbrix sous un serveur X virtuel : xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
exec build/arbrix "$@"
