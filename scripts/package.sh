#!/usr/bin/env bash
# Builds the Debian package of Arbrix from this clone, in one command:
#   scripts/package.sh            -> build-paquet/arbrix_<version>_<arch>.deb
# Installs what is missing, makes a release build without the tests in
# build-paquet/ and runs CPack there; the library dependencies are computed
# by dpkg-shlibdeps. Prints the package's path on its last line.
# Install it with:  sudo apt-get install ./build-paquet/arbrix_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# -O2, as Debian builds its packages (GCC 12 at -O3 gives false warnings
# inside the standard library).
cmake -S . -B build-paquet -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DARBRIX_BUILD_TESTS=OFF > /dev/null
cmake --build build-paquet -j"$(nproc)"
rm -f build-paquet/arbrix_*.deb
(cd build-paquet && cpack -G DEB > cpack.log) || { cat build-paquet/cpack.log >&2; exit 1; }
ls "$PWD"/build-paquet/arbrix_*.deb
