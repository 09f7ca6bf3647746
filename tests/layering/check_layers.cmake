# Fails when a source file includes a layer it must not reach.
#   engine/     plain C++: only engine/ and the standard library (no Qt, SDL, X11)
#   resources/  only resources/ (and Qt)
#   services/, controls/, dialogs/, resources/, bench/  never game/
#   tools/      game/ only from the tool that draws the window (tools/gamepicture)
# Usage: cmake -DROOT=<source tree> -P check_layers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT not set")
endif()

set(violations "")

function(check_area area pattern why)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${area}/*.h ${ROOT}/${area}/*.cpp
       ${ROOT}/${area}/*.hpp ${ROOT}/${area}/*.cc)
  foreach(f ${files})
    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include")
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

# Tools: every tool but the window's picture tool stays out of game/.
file(GLOB tool_dirs LIST_DIRECTORIES true RELATIVE ${ROOT}/tools ${ROOT}/tools/*)
foreach(tool ${tool_dirs})
  if(IS_DIRECTORY ${ROOT}/tools/${tool} AND NOT tool STREQUAL "gamepicture")
    check_area(tools/${tool} "#[ \t]*include[ \t]*\"game/" "only the window's picture tool draws the game")
  endif()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Forbidden includes:\n  ${text}")
endif()
message(STATUS "layers ok")
