# What every benchmark script starts with; sourced, with the script's own
# arguments, after `set -euo pipefail`:
#   . "$(dirname "$0")/commun.sh" NOM "$@"
# sets RACINE (the repository), BUILD (first argument, default build/), CLI
# (arbrix-cli, which must be built) and TRAVAIL, the temporary folder
# /tmp/arbrix-NOM.XXXXXX (ARBRIX_BENCH_DIR to choose it), removed at the end
# unless ARBRIX_BENCH_KEEP=1.
NOM_BANC="$1"
shift
RACINE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$RACINE/build}"
CLI="$BUILD/arbrix-cli"
[ -x "$CLI" ] || { echo "arbrix-cli introuvable : $CLI (construire la cible arbrix-cli)" >&2; exit 1; }
TRAVAIL="${ARBRIX_BENCH_DIR:-$(mktemp -d "/tmp/arbrix-$NOM_BANC.XXXXXX")}"
mkdir -p "$TRAVAIL"
if [ "${ARBRIX_BENCH_KEEP:-0}" != 1 ]; then trap 'rm -rf "$TRAVAIL"' EXIT; fi
