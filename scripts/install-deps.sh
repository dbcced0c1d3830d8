#!/usr/bin/env bash
# Installs every Debian package that Arbrix needs to build, run and test.
# Idempotent: packages already present are not fetched again.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake make pkg-config
  # windows and form files
  qt6-base-dev qt6-tools-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
  # Qt's own buttons and dialogs in French
  qt6-translations-l10n
  # core libraries
  libicu-dev libsqlite3-dev sqlite3 libmariadb-dev libhpdf-dev libpng-dev
  # GEDZIP archives (.gdz)
  libzip-dev
  # MySQL dialect tests: a throwaway MariaDB server
  mariadb-server mariadb-client
  # the font the PDFs embed (DejaVuSans.ttf): names in Latin, Greek, Cyrillic
  fonts-dejavu-core
  # reading PDFs back in tests, a display for the desktop program
  libpoppler-cpp-dev poppler-utils xvfb xauth x11-utils imagemagick xdotool
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev time
  # the Debian package (CPack, dpkg-shlibdeps) and the checks of what is installed:
  # desktop entry, AppStream description, media types, manual page
  dpkg-dev file desktop-file-utils appstream shared-mime-info man-db
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installation des paquets manquants : ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}" >&2
