#!/usr/bin/env bash
# Import into MySQL against import into SQLite: imports the same GEDCOM file
# into a fresh SQLite store and into a fresh MySQL/MariaDB database (a
# throwaway server started by scripts/mariadb-test-server.sh), the two stores
# in turn (SQLite, MySQL, SQLite, MySQL...) so that a change of load on the
# machine hits both. The time is the wall time of the whole `arbrix-cli
# importer` command (start-up included; the store is made empty before it,
# outside the time; one import of the small tree into each store, not timed,
# comes first, as a fresh server's first import is slower than the next
# ones). Two files, both built by grand_arbre.sh: the small tree (50,194
# lines), imported seven times into each store since it takes a fifth of a
# second, where the machine's noise weighs; and the large tree of the
# benchmarks (2,608,288 lines), three times (ARBRIX_BENCH_PETIT=1 leaves it
# out). The ratio is that of the medians.
#
# After the runs of a file, the last dataset of each store is counted
# (individu, unio, lieu, indi_union, uni_enf, gedcom). The script fails
# (exit 1, after the table) when the two stores do not hold the same numbers
# of rows, when gedcom does not hold one row per line of the file, or when an
# import did not end with status 0 (1: records refused by the store).
#
#   bench/import_mysql_bench.sh [BUILD_FOLDER]     (default: build)
#   ARBRIX_BENCH_PETIT=1 bench/import_mysql_bench.sh [BUILD_FOLDER]
#
# Everything it writes goes to a temporary folder (ARBRIX_BENCH_DIR to choose
# it), removed at the end unless ARBRIX_BENCH_KEEP=1.
set -euo pipefail
. "$(dirname "$0")/commun.sh" import-mysql "$@"
. "$(dirname "$0")/grand_arbre.sh"

for prog in sqlite3 mariadb mariadbd; do
  command -v "$prog" >/dev/null || [ -x "/usr/sbin/$prog" ] ||
    { echo "$prog introuvable (scripts/install-deps.sh l'installe)" >&2; exit 1; }
done

TABLES=(individu unio lieu indi_union uni_enf gedcom)
BASE_MYSQL=arbrix_banc
ECHECS=()
LIGNES_TABLEAU=()

# The files, small one first.
FICHIERS=("$TRAVAIL/petit_arbre.ged")
construire_petit_arbre "$TRAVAIL/petit_arbre.ged"
if [ "${ARBRIX_BENCH_PETIT:-0}" != 1 ]; then
  FICHIERS+=("$TRAVAIL/grand_arbre.ged")
  construire_grand_arbre "$TRAVAIL/grand_arbre.ged"
fi

CONFIG_SQLITE="$TRAVAIL/sqlite/config/arbrix.ini"
CONFIG_MYSQL="$TRAVAIL/mysql/config/arbrix.ini"
preparer_mysql "$CONFIG_MYSQL"

# The mariadb client reads the account from a private option file rather than
# from its command line; it goes through the server's socket.
CLIENT_MYSQL="$TRAVAIL/mysql/client.cnf"
(
  umask 077
  printf '[client]\nuser=%s\npassword=%s\nsocket=%s\n' "$ARBRIX_TEST_MYSQL_USER" \
    "$ARBRIX_TEST_MYSQL_PASSWORD" "$ARBRIX_TEST_MYSQL_DIR/mysqld.sock" >"$CLIENT_MYSQL"
)
mysql_requete() { mariadb --defaults-file="$CLIENT_MYSQL" --batch --skip-column-names "$@"; }

# An empty store before each import: a new SQLite file, a new MySQL database.
sqlite_vide() {
  rm -rf "$TRAVAIL/sqlite/base"
  "$CLI" --config "$CONFIG_SQLITE" init --sqlite "$TRAVAIL/sqlite/base" --pdf "$TRAVAIL/sqlite/pdf" \
    --remplacer >/dev/null
}
mysql_vide() {
  mysql_requete -e "DROP DATABASE IF EXISTS \`$BASE_MYSQL\`"
  "$CLI" --config "$CONFIG_MYSQL" init --mysql "$ARBRIX_TEST_MYSQL_HOST" "$BASE_MYSQL" \
    "$ARBRIX_TEST_MYSQL_USER" --pdf "$TRAVAIL/mysql/pdf" --remplacer >/dev/null
}

# importer_une_fois MAGASIN CONFIG FICHIER ESSAI: sets DUREE (seconds), STATUT
# and SORTIE (the command's messages). Status 1 (records refused, dataset
# incomplete) is noted and the runs go on; any other failure stops the script.
importer_une_fois() {
  local magasin="$1" config="$2" fichier="$3" essai="$4" debut fin
  SORTIE="$TRAVAIL/sortie_$(basename "$fichier" .ged)_${magasin}_$essai.txt"
  STATUT=0
  debut=$(date +%s.%N)
  "$CLI" --config "$config" importer "$fichier" --description "banc d'essai" >"$SORTIE" 2>&1 || STATUT=$?
  fin=$(date +%s.%N)
  DUREE=$(awk -v a="$debut" -v b="$fin" 'BEGIN { printf "%.3f", b - a }')
  if [ "$STATUT" -gt 1 ]; then
    echo "importation impossible dans $magasin (statut $STATUT) :" >&2
    tail -n 20 "$SORTIE" >&2
    exit 1
  fi
}

# The store's refusals of a run: the last line of the command ("Jeu de données
# incomplet : la base de données a refusé ...") and the distinct errors.
refus() {
  echo "    $(tail -n 1 "$1")"
  grep -E '^[0-9]+ \([0-9A-Z]+\): ' "$1" | sort | uniq -c | sort -rn | head -n 5 | sed 's/^ */      /' || true
}

# compter_sqlite / compter_mysql: the rows of each table of TABLES in the last
# dataset of the store, one number per line.
compter_sqlite() {
  local db="$TRAVAIL/sqlite/base/genealogie.db" table
  for table in "${TABLES[@]}"; do
    sqlite3 "$db" "SELECT COUNT(*) FROM $table WHERE id_db = (SELECT MAX(id_db) FROM bdd)"
  done
}
compter_mysql() {
  local table
  for table in "${TABLES[@]}"; do
    mysql_requete "$BASE_MYSQL" -e "SELECT COUNT(*) FROM \`$table\` WHERE id_db = (SELECT MAX(id_db) FROM bdd)"
  done
}

# mesurer MAGASIN FICHIER ESSAI: one timed import into an empty store.
mesurer() {
  local magasin="$1" config="$CONFIG_SQLITE"
  if [ "$magasin" = SQLite ]; then sqlite_vide; else mysql_vide; config="$CONFIG_MYSQL"; fi
  importer_une_fois "$magasin" "$config" "$2" "$3"
  printf '  essai %s  %-6s : %s s (statut %s)\n' "$3" "$magasin" "$DUREE" "$STATUT"
  [ "$STATUT" = 0 ] || refus "$SORTIE"
}

# Warm-up, not timed.
sqlite_vide
importer_une_fois SQLite "$CONFIG_SQLITE" "${FICHIERS[0]}" chauffe
mysql_vide
importer_une_fois MySQL "$CONFIG_MYSQL" "${FICHIERS[0]}" chauffe

mediane() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
# "median (min-max)" of the times given.
resume() {
  local tri
  tri=$(printf '%s\n' "$@" | sort -g)
  printf '%s (%s-%s)' "$(mediane "$@")" "$(head -n 1 <<<"$tri")" "$(tail -n 1 <<<"$tri")"
}

for fichier in "${FICHIERS[@]}"; do
  nom=$(basename "$fichier")
  lignes=$(wc -l <"$fichier")
  echo "== $nom : $lignes lignes, $(grep -c '^0 @I' "$fichier") individus"
  temps_sqlite=()
  temps_mysql=()
  statuts_sqlite=()
  statuts_mysql=()
  essais=3
  [ "$fichier" = "${FICHIERS[0]}" ] && essais=7
  for essai in $(seq 1 "$essais"); do
    mesurer SQLite "$fichier" "$essai"
    temps_sqlite+=("$DUREE")
    statuts_sqlite+=("$STATUT")
    mesurer MySQL "$fichier" "$essai"
    temps_mysql+=("$DUREE")
    statuts_mysql+=("$STATUT")
  done
  for magasin in SQLite MySQL; do
    if [ "$magasin" = SQLite ]; then statuts="${statuts_sqlite[*]}"; else statuts="${statuts_mysql[*]}"; fi
    if [[ "$statuts" =~ [^0\ ] ]]; then
      ECHECS+=("$nom : importation dans $magasin incomplète, statuts $statuts (0 attendu)")
    fi
  done

  # The last dataset of each store, table by table.
  mapfile -t comptes_sqlite < <(compter_sqlite)
  mapfile -t comptes_mysql < <(compter_mysql)
  for magasin in SQLite MySQL; do
    if [ "$magasin" = SQLite ]; then comptes="${comptes_sqlite[*]}"; else comptes="${comptes_mysql[*]}"; fi
    if ! [[ "$comptes" =~ ^[0-9]+( [0-9]+)*$ ]] || [ "$(wc -w <<<"$comptes")" != "${#TABLES[@]}" ]; then
      echo "ÉCHEC : tables de $magasin illisibles (${TABLES[*]} : « $comptes »)" >&2
      exit 1
    fi
  done
  printf '  %-11s %10s %10s\n' "table" "SQLite" "MySQL"
  for i in "${!TABLES[@]}"; do
    table=${TABLES[$i]}
    remarque=""
    if [ "${comptes_sqlite[$i]}" != "${comptes_mysql[$i]}" ]; then
      remarque="  <- différent"
      ECHECS+=("$nom : $table, ${comptes_sqlite[$i]} lignes dans SQLite et ${comptes_mysql[$i]} dans MySQL")
    fi
    if [ "$table" = gedcom ]; then
      for magasin in SQLite MySQL; do
        if [ "$magasin" = SQLite ]; then n=${comptes_sqlite[$i]}; else n=${comptes_mysql[$i]}; fi
        if [ "$n" != "$lignes" ]; then
          remarque="$remarque  <- $magasin : $n au lieu de $lignes (lignes du fichier)"
          ECHECS+=("$nom : gedcom de $magasin, $n lignes pour $lignes lignes dans le fichier")
        fi
      done
    fi
    printf '  %-11s %10s %10s%s\n' "$table" "${comptes_sqlite[$i]}" "${comptes_mysql[$i]}" "$remarque"
  done

  m_sqlite=$(mediane "${temps_sqlite[@]}")
  m_mysql=$(mediane "${temps_mysql[@]}")
  rapport=$(awk -v s="$m_sqlite" -v m="$m_mysql" 'BEGIN { if (s > 0) printf "%.2f", m / s; else print "-" }')
  LIGNES_TABLEAU+=("$(printf '%-16s %8s | %2s | %-22s | %-22s | %7s' "$nom" "$lignes" "$essais" \
    "$(resume "${temps_sqlite[@]}")" "$(resume "${temps_mysql[@]}")" "$rapport")")
done

echo
echo "Durées de « arbrix-cli importer » (mur, secondes), essais alternés d'une base à l'autre :"
echo "médiane (min-max) ; rapport des médianes MySQL/SQLite."
printf '%-16s %8s | %2s | %-22s | %-22s | %7s\n' "fichier" "lignes" "n" "SQLite" "MySQL" "rapport"
for ligne in "${LIGNES_TABLEAU[@]}"; do echo "$ligne"; done

if [ "${#ECHECS[@]}" -gt 0 ]; then
  echo >&2
  echo "ÉCHEC :" >&2
  printf '  - %s\n' "${ECHECS[@]}" >&2
  exit 1
fi
echo
echo "Contrôle : mêmes nombres de lignes dans les deux bases, une ligne de gedcom par ligne de fichier."
