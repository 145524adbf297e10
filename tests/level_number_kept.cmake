# A --level the campaign lacks is refused before the test profile is touched:
# the profile keeps the level it was on, so the next start finds it sound.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GAME} --headless --fixed-delta --frames 300 --level 3 --user-dir ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "level 3 did not start (${rc}):\n${out}")
endif()
file(GLOB_RECURSE profiles ${OUT}/.Woofmere/Profiles/*/profile.dat)
if(NOT profiles)
  message(FATAL_ERROR "no test profile was saved:\n${out}")
endif()
execute_process(COMMAND ${GAME} --headless --fixed-delta --frames 300 --level 999 --user-dir ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 300)
if(rc EQUAL 0 OR NOT out MATCHES "the campaign has no level 999")
  message(FATAL_ERROR "level 999 was not refused (${rc}):\n${out}")
endif()
file(READ ${profiles} text)
if(NOT text MATCHES "nrLevelu = 3\n")
  message(FATAL_ERROR "the refused level changed the profile:\n${text}")
endif()
