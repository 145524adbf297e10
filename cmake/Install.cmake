# Installs Woofmere the way desktop games install on Linux, and packages that
# install as a .deb:
#   bin/woofmere                          the game; it finds its content at
#   share/woofmere/                         ../share/woofmere, so any prefix works
#   share/applications/<id>.desktop       the menu entry
#   share/icons/hicolor/<size>/apps/      the icon, drawn by woofmere-artgen
#   share/metainfo/<id>.metainfo.xml      the software-centre listing
#   share/man/man6/woofmere.6.gz          the manual page
# One application id names the entry, the icon and the listing.

include(GNUInstallDirs)

set(WOOFMERE_APP_ID io.github.woofmere.Woofmere)
set(_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(_packaging_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${_packaging_out})

# The listing names its screenshots by URL; a release publishes the PNGs of
# packaging/screenshots/ there.
set(WOOFMERE_SCREENSHOT_URL "https://woofmere.github.io/screenshots/${PROJECT_VERSION}"
  CACHE STRING "Where the published AppStream screenshots live")
configure_file(${_packaging}/${WOOFMERE_APP_ID}.metainfo.xml.in
  ${_packaging_out}/${WOOFMERE_APP_ID}.metainfo.xml @ONLY)

# Debian wants manual pages compressed, reproducibly (-n: no name or time).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(
  OUTPUT ${_packaging_out}/woofmere.6.gz
  COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${_packaging}/woofmere.6 > ${_packaging_out}/woofmere.6.gz
  DEPENDS ${_packaging}/woofmere.6
  COMMENT "Compressing the manual page")
add_custom_target(woofmere_manual ALL DEPENDS ${_packaging_out}/woofmere.6.gz)

install(TARGETS woofmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The icons are drawn into the build's game folder with the rest of the art
# but belong to the desktop's icon theme, not to the game's content.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" _game_dir_re "${WOOFMERE_GAME_DIR}")
install(DIRECTORY ${WOOFMERE_GAME_DIR}/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/woofmere
  REGEX "^${_game_dir_re}/icons(/.*)?$" EXCLUDE)
install(DIRECTORY ${WOOFMERE_GAME_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${_packaging}/${WOOFMERE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging_out}/${WOOFMERE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_packaging_out}/woofmere.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# --- the .deb (cpack -G DEB in a build folder) --------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME woofmere)
set(CPACK_PACKAGE_VENDOR "The Woofmere developers")
set(CPACK_PACKAGE_CONTACT "The Woofmere developers <woofmere@example.org>"
  CACHE STRING "Maintainer of the .deb")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 puzzle game with the dogs of a small town")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "match-3 puzzle game with the dogs of a small town
 Swap, chain or click coloured chips, break every cracked cell of the board
 and collect the jigsaw pieces hidden among the chips. Each stage belongs to
 one of the town's dogs: finish its jigsaw and the dog appears dressed up in
 the player's gallery.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps turns the libraries the binary links into package names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# --- test ---------------------------------------------------------------------
if(WOOFMERE_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  add_test(NAME install_layout_and_run
    COMMAND ${CMAKE_COMMAND}
      -DBUILD=${CMAKE_BINARY_DIR}
      -DWORK=${CMAKE_BINARY_DIR}/test-output/install
      -DAPP_ID=${WOOFMERE_APP_ID}
      -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE}
      -DAPPSTREAMCLI=${APPSTREAMCLI}
      -P ${CMAKE_SOURCE_DIR}/tests/install_check.cmake)
  set_tests_properties(install_layout_and_run PROPERTIES LABELS install TIMEOUT 300)
endif()
