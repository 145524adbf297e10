# A bot-played level with and without --skip-drawing: the saved files must be
# the same byte for byte, and the frame asked for as a screenshot is drawn.
# Both runs draw whole frames: the kept-frame redraw may round a blended
# pixel differently by one level, which is not what this test is about.
foreach(run drawn skipped)
  file(REMOVE_RECURSE ${OUT}/${run})
  set(extra)
  if(run STREQUAL skipped)
    set(extra --skip-drawing)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WOOFMERE_FULL_REDRAW=1
            ${GAME} --headless --seed 5 --fixed-delta --level 1 --bot --frames 600
            --user-dir ${OUT}/${run}/user --screenshot ${OUT}/${run}/last.png ${extra}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}):\n${out}")
  endif()
endforeach()
file(GLOB_RECURSE saved RELATIVE ${OUT}/drawn/user ${OUT}/drawn/user/*)
if(NOT saved)
  message(FATAL_ERROR "the drawn run saved nothing")
endif()
foreach(f ${saved})
  file(SHA256 ${OUT}/drawn/user/${f} a)
  if(NOT EXISTS ${OUT}/skipped/user/${f})
    message(FATAL_ERROR "${f} is missing from the run without drawing")
  endif()
  file(SHA256 ${OUT}/skipped/user/${f} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${f} differs between the runs with and without drawing")
  endif()
endforeach()
file(SHA256 ${OUT}/drawn/last.png a)
file(SHA256 ${OUT}/skipped/last.png b)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "the screenshot frame of the run without drawing is not the same picture")
endif()
