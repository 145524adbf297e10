# Plays a level with the bot in a real window twice, drawing each frame
# whole (WOOFMERE_FULL_REDRAW=1) and then only its changed tiles, and checks
# that every screenshot along the way is the same byte for byte.
foreach(run whole partial)
  file(REMOVE_RECURSE ${OUT}/${run})
  file(MAKE_DIRECTORY ${OUT}/${run})
  if(run STREQUAL "whole")
    set(full 1)
  else()
    set(full 0)
  endif()
  # Pictures along the level: the opening show, play with chips falling and
  # effects flying, and what comes after. The game runs in its own folder,
  # so the paths are whole.
  set(script "")
  foreach(frame 60 150 240 330 420 510 600)
    string(APPEND script "${frame} screenshot ${OUT}/${run}/shot-${frame}.png\n")
  endforeach()
  file(WRITE ${OUT}/${run}/script.txt "${script}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WOOFMERE_FULL_REDRAW=${full}
            ${GAME} --windowed --fixed-delta --seed 11 --level 1 --bot --frames 605 --script ${OUT}/${run}/script.txt
            --user-dir ${OUT}/${run}/user
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 240)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}):\n${out}")
  endif()
endforeach()
file(GLOB shots RELATIVE ${OUT}/whole ${OUT}/whole/shot-*.png)
list(LENGTH shots count)
if(count LESS 7)
  message(FATAL_ERROR "only ${count} screenshots were saved")
endif()
foreach(shot ${shots})
  file(SHA256 ${OUT}/whole/${shot} hw)
  file(SHA256 ${OUT}/partial/${shot} hp)
  if(NOT hw STREQUAL hp)
    message(FATAL_ERROR "${shot} differs between a whole and a partial redraw")
  endif()
endforeach()
