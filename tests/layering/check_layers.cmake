# Fails when a source file includes a layer it must not reach, or opens an embedded file by path.
#   engine/     plain C++: only engine/ and the standard library (no Qt, SDL, X11)
#   resources/  only resources/ (and Qt)
#   services/, controls/, dialogs/, resources/, bench/  never game/
#   services/, controls/  never resources/: the caller hands in pictures and sounds
#   tools/      game/ only from the tool that draws the window (tools/gamepicture)
#   Only resources/ opens the program's embedded files (":/..."); the rest asks its catalogue.
# Usage: cmake -DROOT=<source tree> -P check_layers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT not set")
endif()

set(violations "")

# Lines of the area's sources that match `select` (all includes by default) and `pattern`.
function(check_area area pattern why)
  set(select "^[ \t]*#[ \t]*include")
  if(ARGC GREATER 3)
    set(select "${ARGV3}")
  endif()
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${area}/*.h ${ROOT}/${area}/*.cpp
       ${ROOT}/${area}/*.hpp ${ROOT}/${area}/*.cc)
  foreach(f ${files})
    file(STRINGS ${ROOT}/${f} lines REGEX "${select}")
    foreach(line ${lines})
      if(line MATCHES "${pattern}")
        list(APPEND violations "${f}: ${line}  (${why})")
      endif()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

check_area(engine "#[ \t]*include[ \t]*[\"<](Q|SDL|X11/|services/|controls/|dialogs/|game/|resources/|tools/)"
           "the engine knows only itself and the standard library")
check_area(resources "#[ \t]*include[ \t]*\"(engine|services|controls|dialogs|game|tools)/"
           "resources stand on Qt alone")
foreach(area services controls dialogs resources bench)
  check_area(${area} "#[ \t]*include[ \t]*\"game/" "only the game uses the game")
endforeach()
foreach(area services controls)
  check_area(${area} "#[ \t]*include[ \t]*\"resources/" "the caller hands in pictures and sounds")
endforeach()
foreach(area engine services controls dialogs game tools bench)
  check_area(${area} "\":/" "embedded files are found through resources/Catalogue.h" "\":/")
endforeach()

# Tools: every tool but the window's picture tool stays out of game/.
file(GLOB tool_dirs LIST_DIRECTORIES true RELATIVE ${ROOT}/tools ${ROOT}/tools/*)
foreach(tool ${tool_dirs})
  if(IS_DIRECTORY ${ROOT}/tools/${tool} AND NOT tool STREQUAL "gamepicture")
    check_area(tools/${tool} "#[ \t]*include[ \t]*\"game/" "only the window's picture tool draws the game")
  endif()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Forbidden dependencies:\n  ${text}")
endif()
message(STATUS "layers ok")
