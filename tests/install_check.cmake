# Installs the build into a fresh prefix and checks it as a desktop would see
# it: the layout, the menu entry and listing (by the freedesktop and AppStream
# validators), the icons' sizes, and the installed game playing a level from
# an unrelated working folder without writing into its own prefix.
#   cmake -DBUILD=... -DGAME=... -DWORK=... -DAPP_ID=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P install_check.cmake

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

set(failures "")
macro(fail what)
  list(APPEND failures "${what}")
endmacro()

set(icon_dir share/icons/hicolor)
set(expected
  bin/woofmere
  share/woofmere/data
  share/woofmere/gfx/fonts/Bookman.ttf
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/man/man6/woofmere.6.gz
  share/doc/woofmere/changelog.gz
  ${icon_dir}/scalable/apps/${APP_ID}.svg)
set(icon_sizes 16 22 24 32 48 64 128 256)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected ${icon_dir}/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${prefix}/${path})
    fail("missing ${path}")
  endif()
endforeach()

# The installed game folder is the build's, file for file, less the icons;
# fonts are links into the system's font packages and must resolve.
file(GLOB_RECURSE built RELATIVE ${GAME} ${GAME}/*)
list(FILTER built EXCLUDE REGEX "^icons/")
file(GLOB_RECURSE installed RELATIVE ${prefix}/share/woofmere ${prefix}/share/woofmere/*)
set(missing ${built})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${built})
if(missing)
  fail("not installed from the game folder: ${missing}")
endif()
if(extra)
  fail("installed into the game folder but not built there: ${extra}")
endif()
foreach(path IN LISTS installed)
  if(NOT EXISTS ${prefix}/share/woofmere/${path})
    fail("share/woofmere/${path} is a broken link")
  endif()
endforeach()

# A desktop picks an icon by the folder's size, so each PNG must really be
# that size (IHDR: width and height, big-endian, at bytes 16..23).
foreach(size IN LISTS icon_sizes)
  set(png ${prefix}/${icon_dir}/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${png})
    file(READ ${png} ihdr OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${ihdr}" 0 8 w)
    string(SUBSTRING "${ihdr}" 8 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT w EQUAL size OR NOT h EQUAL size)
      fail("icon ${size}x${size} is ${w}x${h}")
    endif()
  endif()
endforeach()
if(EXISTS ${prefix}/${icon_dir}/scalable/apps/${APP_ID}.svg)
  file(READ ${prefix}/${icon_dir}/scalable/apps/${APP_ID}.svg svg LIMIT 400)
  if(NOT svg MATCHES "<svg")
    fail("the scalable icon is not an SVG document")
  endif()
endif()

# The validators: a missing tool is a failure, since tools/install-deps.sh
# installs both.
foreach(check
    "DESKTOP_FILE_VALIDATE|${prefix}/share/applications/${APP_ID}.desktop"
    "APPSTREAMCLI|validate;--no-net;${prefix}/share/metainfo/${APP_ID}.metainfo.xml")
  string(REPLACE "|" ";" check "${check}")
  list(POP_FRONT check tool)
  if(NOT ${tool} OR NOT EXISTS "${${tool}}")
    fail("${tool} not found: run tools/install-deps.sh")
    continue()
  endif()
  execute_process(COMMAND ${${tool}} ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("${${tool}} ${check} said (${rc}):\n${out}")
  endif()
endforeach()

# The installed game, started from a folder that has nothing to do with it,
# must find its content through its own location and play a level; the
# prefix must come out of the run unchanged.
file(GLOB_RECURSE before RELATIVE ${prefix} ${prefix}/*)
execute_process(
  COMMAND ${prefix}/bin/woofmere --headless --fixed-delta --seed 3 --level 1 --frames 300
          --user-dir ${WORK}/user --screenshot ${WORK}/level-1.png
  WORKING_DIRECTORY ${WORK}/elsewhere
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("the installed game ended with ${rc}:\n${out}")
endif()
if(NOT EXISTS ${WORK}/level-1.png)
  fail("the installed game saved no screenshot of its level")
endif()
file(GLOB profiles ${WORK}/user/.Woofmere/Profiles/*)
if(NOT profiles)
  fail("the level run left no profile in the user folder:\n${out}")
endif()
file(GLOB_RECURSE after RELATIVE ${prefix} ${prefix}/*)
list(REMOVE_ITEM after ${before})
if(after)
  fail("the game wrote into its installed prefix: ${after}")
endif()
file(GLOB stray ${WORK}/elsewhere/*)
if(stray)
  fail("the game wrote into its working folder: ${stray}")
endif()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
