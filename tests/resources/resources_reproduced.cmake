# Runs the asset generator into a scratch folder and compares every picture and sound with the
# committed one, so a change to the generator cannot land without its regenerated files.
# Usage: cmake -DGENERATOR=... -DCOMPARE=... -DSOURCE=<repo>/resources
#        -DSCRATCH=<dir> -P resources_reproduced.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${GENERATOR} --fonts ${SOURCE}/fonts --out ${SCRATCH} --pictures --sounds
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed (${rc})")
endif()
file(GLOB_RECURSE made RELATIVE ${SCRATCH} ${SCRATCH}/*)
file(GLOB_RECURSE committed RELATIVE ${SOURCE}
  ${SOURCE}/pictures/* ${SOURCE}/layout/* ${SOURCE}/icon/* ${SOURCE}/sounds/*)
list(SORT made)
list(SORT committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "generated and committed file lists differ:\n${made}\n---\n${committed}")
endif()
# Anti-aliasing and floating point take CPU-specific paths, so the files are compared by their
# decoded pixels and samples within a small tolerance, not byte for byte. The buttons' pictures
# take their top-left colour as transparent: that colour stays exact.
execute_process(
  COMMAND ${COMPARE} --keyed "layout/sidenav*" --keyed "layout/ok*" --keyed "layout/title_*"
          --keyed "layout/tab_*" ${SCRATCH} ${SOURCE} ${made}
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "committed assets differ from the generator's output "
                      "(run: cmake --build build --target regenerate_assets)")
endif()
