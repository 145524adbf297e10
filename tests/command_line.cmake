# The command line as a Unix program has it: --help and --version answer on
# standard output with status 0; bad usage says why on standard error with
# status 2; every option --help lists is in the manual page and the README.
#   cmake -DGAME=... -DVERSION=... -DMAN=... -DREADME=... -DWORK=... -P command_line.cmake

set(failures "")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# name | arguments (comma-separated) | status | stdout regex | stderr regex
set(cases
  "version|--version|0|^woofmere ${VERSION}\n$|^$"
  "help|--help|0|Usage: woofmere.*--version|^$"
  "short help|-h|0|Usage: woofmere|^$"
  "unknown option|--dance|2|^$|unknown option '--dance'.*--help"
  "value missing|--seed|2|^$|--seed needs a value"
  "bad number|--frames,many|2|^$|--frames needs a whole number"
  "unknown screen|--headless,--screen,dance|2|^$|unknown screen 'dance'"
  "missing script|--headless,--frames,1,--script,${WORK}/none.txt|2|^$|could not read the input script"
  "no game folder|--headless,--frames,1,--data,${WORK}/nowhere|1|^$|cannot find the game folder")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 args)
  list(GET parts 2 want_rc)
  list(GET parts 3 want_out)
  list(GET parts 4 want_err)
  string(REPLACE "," ";" args "${args}")
  execute_process(COMMAND ${GAME} --user-dir ${WORK}/user ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL want_rc)
    list(APPEND failures "${name}: status ${rc}, wanted ${want_rc}")
  endif()
  if(NOT out MATCHES "${want_out}")
    list(APPEND failures "${name}: standard output '${out}' does not match '${want_out}'")
  endif()
  if(NOT err MATCHES "${want_err}")
    list(APPEND failures "${name}: standard error '${err}' does not match '${want_err}'")
  endif()
endforeach()

execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "  --[a-z-]+" options "${help}")
list(LENGTH options count)
if(count LESS 10)
  list(APPEND failures "--help lists only ${count} options")
endif()
file(READ ${MAN} man)
file(READ ${README} readme)
foreach(opt IN LISTS options)
  string(STRIP "${opt}" opt)
  string(REPLACE "-" "\\-" man_opt "${opt}")
  string(FIND "${man}" "${man_opt}" at_any)
  if(at_any EQUAL -1)
    list(APPEND failures "the manual page does not describe ${opt}")
  endif()
  string(FIND "${readme}" "`${opt}" at)
  if(at EQUAL -1)
    list(APPEND failures "the README's option table does not describe ${opt}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "command line:\n  ${text}")
endif()
message(STATUS "command line: ${count} options, all described")
