# Plays a level with the bot in a real window, drawing each frame whole
# (WOOFMERE_FULL_REDRAW=1) and then only its changed tiles, and checks that
# every screenshot along the way is the same byte for byte. Both ways of
# keeping the picture are played: in the back buffer, copied to the window
# in parts, and in a framebuffer of our own (WOOFMERE_NO_PARTIAL_COPY=1).
# (The two targets may round a blend differently by one step, so each
# partial run is compared with a whole run on its own target.)
foreach(run whole partial whole-framebuffer partial-framebuffer)
  file(REMOVE_RECURSE ${OUT}/${run})
  file(MAKE_DIRECTORY ${OUT}/${run})
  set(full 0)
  set(nocopy 0)
  if(run MATCHES "^whole")
    set(full 1)
  endif()
  if(run MATCHES "framebuffer")
    set(nocopy 1)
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
    COMMAND ${CMAKE_COMMAND} -E env WOOFMERE_FULL_REDRAW=${full} WOOFMERE_NO_PARTIAL_COPY=${nocopy}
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
  foreach(target "" "-framebuffer")
    file(SHA256 ${OUT}/whole${target}/${shot} hw)
    file(SHA256 ${OUT}/partial${target}/${shot} hp)
    if(NOT hw STREQUAL hp)
      message(FATAL_ERROR "${shot} differs between a whole and a partial redraw${target}")
    endif()
  endforeach()
endforeach()
