#!/usr/bin/env bash
# A throwaway MariaDB server for the tests of the MySQL dialect.
#
#   eval "$(bash scripts/mariadb-test-server.sh start)"
#       Creates a data folder under a temporary directory, starts mariadbd on a
#       private socket and a free port of 127.0.0.1, creates a user with a
#       password, and prints the shell lines that export
#       ARBRIX_TEST_MYSQL_HOST (127.0.0.1:port), ARBRIX_TEST_MYSQL_USER,
#       ARBRIX_TEST_MYSQL_PASSWORD and, for stop, ARBRIX_TEST_MYSQL_DIR.
#       Nothing else goes to standard output; the server's log stays in the
#       folder and is copied to standard error when the start fails (exit 1).
#   bash scripts/mariadb-test-server.sh stop
#       Stops the server named by ARBRIX_TEST_MYSQL_DIR and removes its folder.
set -euo pipefail

UTILISATEUR=arbrix_test

echouer() {
  echo "mariadb-test-server: $*" >&2
  if [ -n "${DOSSIER:-}" ]; then
    for f in "$DOSSIER"/install.log "$DOSSIER"/error.log; do
      [ -f "$f" ] && tail -n 30 "$f" >&2
    done
    arreter "$DOSSIER" || true
  fi
  exit 1
}

port_libre() {
  local p
  for _ in $(seq 1 200); do
    p=$(( 20000 + RANDOM % 40000 ))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
      echo "$p"
      return 0
    fi
  done
  return 1
}

client() {
  mariadb --no-defaults --socket="$DOSSIER/mysqld.sock" -u "$(id -un)" "$@"
}

demarrer() {
  for prog in mariadb-install-db mariadbd mariadb mariadb-admin; do
    command -v "$prog" >/dev/null || echouer "$prog introuvable (paquet mariadb-server)"
  done
  DOSSIER=$(mktemp -d "${TMPDIR:-/tmp}/arbrix-mariadb.XXXXXX")
  local port mdp
  port=$(port_libre) || echouer "aucun port libre sur 127.0.0.1"
  mdp=$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')

  mariadb-install-db --no-defaults --datadir="$DOSSIER/data" --user="$(id -un)" \
    --auth-root-authentication-method=socket --skip-test-db >"$DOSSIER/install.log" 2>&1 \
    || echouer "mariadb-install-db a échoué"

  setsid mariadbd --no-defaults --datadir="$DOSSIER/data" --user="$(id -un)" \
    --socket="$DOSSIER/mysqld.sock" --port="$port" --bind-address=127.0.0.1 \
    --pid-file="$DOSSIER/mysqld.pid" --log-error="$DOSSIER/error.log" \
    --skip-name-resolve --innodb-buffer-pool-size=16M \
    </dev/null >/dev/null 2>&1 &
  echo $! >"$DOSSIER/lanceur.pid"

  local pret=0
  for _ in $(seq 1 120); do
    if mariadb-admin --no-defaults --socket="$DOSSIER/mysqld.sock" -u "$(id -un)" ping \
        >/dev/null 2>&1; then
      pret=1
      break
    fi
    kill -0 "$(cat "$DOSSIER/lanceur.pid")" 2>/dev/null || echouer "mariadbd s'est arrêté"
    sleep 0.25
  done
  [ "$pret" = 1 ] || echouer "mariadbd ne répond pas"

  # With the grant option: a test gives a narrower account of its own the
  # rights on its database.
  client -e "CREATE USER '$UTILISATEUR'@'127.0.0.1' IDENTIFIED BY '$mdp';
             CREATE USER '$UTILISATEUR'@'localhost' IDENTIFIED BY '$mdp';
             GRANT ALL PRIVILEGES ON *.* TO '$UTILISATEUR'@'127.0.0.1' WITH GRANT OPTION;
             GRANT ALL PRIVILEGES ON *.* TO '$UTILISATEUR'@'localhost' WITH GRANT OPTION;" \
    >>"$DOSSIER/install.log" 2>&1 || echouer "création de l'utilisateur impossible"

  printf 'export ARBRIX_TEST_MYSQL_HOST=%q\n' "127.0.0.1:$port"
  printf 'export ARBRIX_TEST_MYSQL_USER=%q\n' "$UTILISATEUR"
  printf 'export ARBRIX_TEST_MYSQL_PASSWORD=%q\n' "$mdp"
  printf 'export ARBRIX_TEST_MYSQL_DIR=%q\n' "$DOSSIER"
}

arreter() {
  local dossier=$1
  [ -d "$dossier" ] || return 0
  local pid=""
  [ -f "$dossier/mysqld.pid" ] && pid=$(cat "$dossier/mysqld.pid")
  [ -z "$pid" ] && [ -f "$dossier/lanceur.pid" ] && pid=$(cat "$dossier/lanceur.pid")
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 120); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.25
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null || true
  fi
  case "$dossier" in
    */arbrix-mariadb.*) rm -rf "$dossier" ;;
    *) echo "mariadb-test-server: dossier inattendu, laissé en place : $dossier" >&2 ;;
  esac
}

case "${1:-}" in
  start) demarrer ;;
  stop)
    [ -n "${ARBRIX_TEST_MYSQL_DIR:-}" ] || { echo "mariadb-test-server: ARBRIX_TEST_MYSQL_DIR absent" >&2; exit 1; }
    arreter "$ARBRIX_TEST_MYSQL_DIR"
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
