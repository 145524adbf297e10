# Moves what the generators draw only for the tests out of the player's game
# folder into the test content folder, under the same relative paths. A
# folder is moved file by file, so files already in the test folder (the
# committed tests/content/) stay.
#   -DFROM=<game folder> -DTO=<test content folder> -DPATHS="rel;rel;..."
foreach(rel IN LISTS PATHS)
  if(IS_DIRECTORY "${FROM}/${rel}")
    file(GLOB_RECURSE files RELATIVE "${FROM}" "${FROM}/${rel}/*")
  elseif(EXISTS "${FROM}/${rel}")
    set(files "${rel}")
  else()
    set(files)
  endif()
  foreach(f IN LISTS files)
    get_filename_component(parent "${TO}/${f}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(REMOVE "${TO}/${f}")
    file(RENAME "${FROM}/${f}" "${TO}/${f}")
  endforeach()
  if(IS_DIRECTORY "${FROM}/${rel}")
    file(REMOVE_RECURSE "${FROM}/${rel}")
  endif()
endforeach()
