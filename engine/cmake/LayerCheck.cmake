# The engine's include root holds only the engine's headers, so a game header
# cannot be found from engine code. A relative path could still climb out of
# the engine folder, so this script fails when an engine file includes a
# quoted header by anything but its path below platform/, or a bracketed
# one by a path that climbs (..) or starts at the root.
# Run as a build step: cmake -DENGINE_DIR=<engine>/platform -DSTAMP=<file> -P LayerCheck.cmake
file(GLOB_RECURSE files "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
foreach(f ${files})
  file(STRINGS "${f}" quoted REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${quoted})
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"platform/[^\"]*\"" OR line MATCHES "\\.\\.")
      message(FATAL_ERROR "Engine file ${f} includes a header from outside the engine: ${line}")
    endif()
  endforeach()
  file(STRINGS "${f}" bracketed REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(line ${bracketed})
    if(line MATCHES "<[ \t]*/" OR line MATCHES "<[^>]*\\.\\.")
      message(FATAL_ERROR "Engine file ${f} includes a header from outside the engine: ${line}")
    endif()
  endforeach()
endforeach()
file(TOUCH "${STAMP}")
