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

# secondes DEBUT FIN: the seconds between two readings of `date +%s.%N`,
# with two decimals.
secondes() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# importer CONFIG FICHIER: imports FICHIER into the store of CONFIG as a new
# dataset, made the active one, and says in how long. Status 1 (a dataset
# kept whole but for the records the store refused, said on standard error)
# is measured as it is; any other stops the benchmark.
importer() {
  local config="$1" fichier="$2" debut fin statut=0
  debut=$(date +%s.%N)
  "$CLI" --config "$config" importer "$fichier" --description "banc d'essai" >/dev/null || statut=$?
  fin=$(date +%s.%N)
  [ "$statut" -le 1 ] || { echo "importation impossible (statut $statut)" >&2; exit 1; }
  echo "importation de $(basename "$fichier") : $(secondes "$debut" "$fin") s (statut $statut)"
}

# trois_temps SORTIE COMMANDE...: runs COMMANDE three times, its standard
# output into SORTIE; sets TEMPS to the three wall times in seconds.
trois_temps() {
  local sortie="$1"
  shift
  TEMPS=()
  for _ in 1 2 3; do
    local debut fin
    debut=$(date +%s.%N)
    "$@" >"$sortie"
    fin=$(date +%s.%N)
    TEMPS+=("$(secondes "$debut" "$fin")")
  done
}

# mysql_ou_fin: ends the benchmark, saying so, when no MariaDB server is
# installed to measure the MySQL store with.
mysql_ou_fin() {
  if ! command -v mariadbd >/dev/null && [ ! -x /usr/sbin/mariadbd ]; then
    echo "== MySQL : mariadbd absent, mesure omise"
    exit 0
  fi
}

# preparer_mysql CONFIG: starts the throwaway MariaDB server of the tests
# (scripts/mariadb-test-server.sh; stopped at the end, TRAVAIL removed unless
# ARBRIX_BENCH_KEEP=1) and writes CONFIG for its fresh database arbrix_banc,
# the PDF folder beside it.
preparer_mysql() {
  eval "$(bash "$RACINE/scripts/mariadb-test-server.sh" start)"
  trap arreter_mysql EXIT
  export ARBRIX_MYSQL_PASSWORD="$ARBRIX_TEST_MYSQL_PASSWORD"
  "$CLI" --config "$1" init --mysql "$ARBRIX_TEST_MYSQL_HOST" arbrix_banc "$ARBRIX_TEST_MYSQL_USER" \
    --pdf "$(dirname "$(dirname "$1")")/pdf" --remplacer >/dev/null
}
arreter_mysql() {
  bash "$RACINE/scripts/mariadb-test-server.sh" stop
  if [ "${ARBRIX_BENCH_KEEP:-0}" != 1 ]; then rm -rf "$TRAVAIL"; fi
}
