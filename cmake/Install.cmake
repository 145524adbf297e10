# Installs Woofmere the way desktop games install on Linux, and packages that
# install as a .deb:
#   bin/woofmere                          the game; it finds its content at
#   share/woofmere/                         ../share/woofmere, so any prefix works
#   share/applications/<id>.desktop       the menu entry
#   share/icons/hicolor/<size>/apps/      the icon, drawn by woofmere-artgen
#   share/metainfo/<id>.metainfo.xml      the software-centre listing
#   share/man/man6/woofmere.6.gz          the manual page
#   share/doc/woofmere/changelog.gz       the release history
# One application id names the entry, the icon and the listing.

include(GNUInstallDirs)

set(WOOFMERE_APP_ID io.github.woofmere.Woofmere)
set(_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(_packaging_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${_packaging_out})

# packaging/changelog is the one record of releases: its top entry must be
# this version, and its date is the listing's release date.
file(STRINGS ${_packaging}/changelog _changelog)
list(GET _changelog 0 _top)
if(NOT _top MATCHES "^woofmere \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${_top}': add an entry for version ${PROJECT_VERSION}")
endif()
foreach(_line IN LISTS _changelog)
  if(_line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(_day ${CMAKE_MATCH_1})
    set(_year ${CMAKE_MATCH_3})
    set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND _months ${CMAKE_MATCH_2} _month)
    math(EXPR _month "${_month} + 1" OUTPUT_FORMAT DECIMAL)
    string(LENGTH "${_day}" _len)
    if(_len EQUAL 1)
      set(_day 0${_day})
    endif()
    if(_month LESS 10)
      set(_month 0${_month})
    endif()
    set(WOOFMERE_RELEASE_DATE ${_year}-${_month}-${_day})
    break()
  endif()
endforeach()
if(NOT WOOFMERE_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog: the top entry has no ' -- NAME <MAIL>  DATE' line")
endif()

# The listing names its screenshots by URL; a release publishes the PNGs of
# packaging/screenshots/ there.
set(WOOFMERE_SCREENSHOT_URL "https://woofmere.github.io/screenshots/${PROJECT_VERSION}"
  CACHE STRING "Where the published AppStream screenshots live")
configure_file(${_packaging}/${WOOFMERE_APP_ID}.metainfo.xml.in
  ${_packaging_out}/${WOOFMERE_APP_ID}.metainfo.xml @ONLY)

# Debian wants the manual page and the changelog compressed, reproducibly
# (-n: no name or time in the header).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
foreach(_doc woofmere.6 changelog)
  add_custom_command(
    OUTPUT ${_packaging_out}/${_doc}.gz
    COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${_packaging}/${_doc} > ${_packaging_out}/${_doc}.gz
    DEPENDS ${_packaging}/${_doc}
    COMMENT "Compressing ${_doc}")
endforeach()
add_custom_target(woofmere_docs ALL DEPENDS ${_packaging_out}/woofmere.6.gz ${_packaging_out}/changelog.gz)

install(TARGETS woofmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The fonts the build copied from Debian's font packages (Content.cmake's
# list: game name | system file | package) are installed as links to those
# files: an installed game must not carry its own copies of other packages'
# fonts, and the package depends on them instead. The icons are drawn into
# the build's game folder with the rest of the art but belong to the
# desktop's icon theme.
if(NOT _fonts)
  message(FATAL_ERROR "Install.cmake needs the font list of Content.cmake: include it first")
endif()
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" _game_dir_re "${WOOFMERE_GAME_DIR}")
set(_game_excludes REGEX "^${_game_dir_re}/icons(/.*)?$" EXCLUDE)
set(_font_links)
set(_font_packages)
foreach(_entry IN LISTS _fonts)
  string(REPLACE "|" ";" _entry "${_entry}")
  list(GET _entry 0 _name)
  list(GET _entry 1 _source)
  list(GET _entry 2 _package)
  cmake_path(SET _in_game NORMALIZE "gfx/fonts/${_name}")
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" _in_game_re "${_in_game}")
  list(APPEND _game_excludes REGEX "^${_game_dir_re}/${_in_game_re}$" EXCLUDE)
  list(APPEND _font_links "${_in_game}|${_source}")
  list(APPEND _font_packages ${_package})
endforeach()
list(REMOVE_DUPLICATES _font_packages)

install(DIRECTORY ${WOOFMERE_GAME_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/woofmere ${_game_excludes})
# Debian's rule: a link stays relative within one top-level folder (/usr),
# absolute across them (a game under /opt linking into /usr).
install(CODE "
  set(_game \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/woofmere\")
  foreach(_link IN ITEMS ${_font_links})
    string(REPLACE \"|\" \";\" _link \"\${_link}\")
    list(GET _link 0 _name)
    list(GET _link 1 _target)
    cmake_path(GET _name PARENT_PATH _sub)
    string(REGEX MATCH \"^/[^/]*\" _top_game \"\${_game}\")
    string(REGEX MATCH \"^/[^/]*\" _top_font \"\${_target}\")
    if(_top_game STREQUAL _top_font)
      file(RELATIVE_PATH _target \"\${_game}/\${_sub}\" \"\${_target}\")
    endif()
    set(_at \"\$ENV{DESTDIR}\${_game}/\${_name}\")
    message(STATUS \"Installing: \${_at} -> \${_target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${_game}/\${_sub}\")
    file(CREATE_LINK \"\${_target}\" \"\${_at}\" SYMBOLIC)
  endforeach()")
install(DIRECTORY ${WOOFMERE_GAME_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${_packaging}/${WOOFMERE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging_out}/${WOOFMERE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_packaging_out}/woofmere.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${_packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME woofmere)

# --- the .deb (cpack -G DEB in a build folder) --------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME woofmere)
set(CPACK_PACKAGE_VENDOR "The Woofmere developers")
set(CPACK_PACKAGE_CONTACT "The Woofmere developers <woofmere@example.org>"
  CACHE STRING "Maintainer of the .deb")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 puzzle game with the dogs of a small town")
set(CPACK_PACKAGE_DESCRIPTION
  "Swap, chain or click coloured chips, break every cracked cell of the board
and collect the jigsaw pieces hidden among the chips. Each stage belongs to
one of the town's dogs: finish its jigsaw and the dog appears dressed up in
the player's gallery.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps turns the libraries the binary links into package names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: SDL opens libGL.so.1 at run time, and the
# fonts are links into their packages.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS libgl1 ${_font_packages})
set(CPACK_STRIP_FILES ON)
include(CPack)

# --- test ---------------------------------------------------------------------
if(WOOFMERE_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  add_test(NAME install_layout_and_run
    COMMAND ${CMAKE_COMMAND}
      -DBUILD=${CMAKE_BINARY_DIR}
      -DGAME=${WOOFMERE_GAME_DIR}
      -DWORK=${CMAKE_BINARY_DIR}/test-output/install
      -DAPP_ID=${WOOFMERE_APP_ID}
      -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE}
      -DAPPSTREAMCLI=${APPSTREAMCLI}
      -P ${CMAKE_SOURCE_DIR}/tests/install_check.cmake)
  set_tests_properties(install_layout_and_run PROPERTIES LABELS install TIMEOUT 300)
endif()
