#!/usr/bin/env bash
# Installs what is missing, builds Arbrix in build/ and runs every test,
# with a throwaway MariaDB server for the MySQL dialect; then installs the
# build into a temporary prefix and runs the installed programs from there,
# and builds the Debian package and runs its programs the same way.
# Arguments go to ctest; with arguments, only those tests run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

if [ -x scripts/mariadb-test-server.sh ]; then
  eval "$(bash scripts/mariadb-test-server.sh start)"
  trap "bash '$PWD/scripts/mariadb-test-server.sh' stop" EXIT
fi

export QT_QPA_PLATFORM=offscreen
export ARBRIX_NO_VIEWER=1
(cd build && ctest --output-on-failure -j"$(nproc)" "$@")
[ $# -eq 0 ] || exit 0

bash scripts/verifier-installation.sh
paquet=$(bash scripts/package.sh | tail -n 1)
bash scripts/verifier-paquet.sh "$paquet"
