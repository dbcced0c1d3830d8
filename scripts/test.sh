#!/usr/bin/env bash
# Installs what is missing, builds Arbrix in build/ and runs every test,
# with a throwaway MariaDB server for the MySQL dialect.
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
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
