# Where `cmake --install` puts each file, laid out as Debian and the
# freedesktop conventions expect, and the paths the programs derive from it.
include(GNUInstallDirs)

foreach(dossier BINDIR DATADIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dossier}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dossier} must be relative to the prefix, so that an installed prefix can be moved")
  endif()
endforeach()

set(ARBRIX_INSTALL_DONNEES "${CMAKE_INSTALL_DATADIR}/arbrix")
# arbrix_suppr is run by the main window only: a private folder, off the PATH.
set(ARBRIX_INSTALL_AUXILIAIRES "lib/arbrix")

# The programs find their files relative to their own folder.
function(arbrix_chemin_relatif sortie depuis vers)
  file(RELATIVE_PATH chemin "/prefixe/${depuis}" "/prefixe/${vers}")
  set(${sortie} "${chemin}" PARENT_SCOPE)
endfunction()
arbrix_chemin_relatif(ARBRIX_DONNEES_DEPUIS_BIN ${CMAKE_INSTALL_BINDIR} ${ARBRIX_INSTALL_DONNEES})
arbrix_chemin_relatif(ARBRIX_DONNEES_DEPUIS_AUX ${ARBRIX_INSTALL_AUXILIAIRES} ${ARBRIX_INSTALL_DONNEES})
arbrix_chemin_relatif(ARBRIX_AUX_DEPUIS_BIN ${CMAKE_INSTALL_BINDIR} ${ARBRIX_INSTALL_AUXILIAIRES})

configure_file(${CMAKE_SOURCE_DIR}/src/util/version.h.in ${CMAKE_BINARY_DIR}/src/util/version.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/src/util/installation.h.in ${CMAKE_BINARY_DIR}/src/util/installation.h @ONLY)
