# The Debian package (cpack -G DEB in the build folder, or scripts/package.sh):
# the installed tree under /usr, its library dependencies computed by
# dpkg-shlibdeps from the programs themselves. It has no maintainer scripts:
# the desktop's caches (menus, icons, media types) are refreshed by their own
# packages' triggers, and nothing of the user's (~/Arbrix) is touched.
set(CPACK_PACKAGE_NAME arbrix)
set(CPACK_PACKAGE_VENDOR "L'équipe Arbrix")
# Who answers for the package; set it when building a package to publish.
set(ARBRIX_MAINTENEUR "L'équipe Arbrix <arbrix@localhost>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT "${ARBRIX_MAINTENEUR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "utilitaires de généalogie : listes de contrôle d'un arbre GEDCOM")
# The long description, after the summary line (CPack indents it).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Arbrix importe des fichiers GEDCOM (5.5, 5.5.1, 7.0 et archives GEDZIP)
dans une base SQLite ou MySQL/MariaDB et crée les listes PDF qui contrôlent
un arbre généalogique : lignes d'ascendance et numérotation de Sosa,
éventuels enfants naturels, dates à vérifier, cohérence des dates, ainsi
qu'une copie anonymisée d'un fichier GEDCOM. arbrix-cli donne les mêmes
listes en ligne de commande.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDFs embed DejaVu Sans; Qt needs a platform plugin to open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
