# Runs the asset generator into a scratch folder and compares every picture and sound with the
# committed one, so a change to the generator cannot land without its regenerated files.
# Usage: cmake -DGENERATOR=... -DSOURCE=<repo>/resources -DSCRATCH=<dir> -P ReproduceAssets.cmake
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
set(stale "")
foreach(f ${made})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${f} ${SOURCE}/${f}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${f})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "committed assets differ from the generator's output "
                      "(run: cmake --build build --target regenerate_assets): ${stale}")
endif()
list(LENGTH made count)
message(STATUS "${count} assets reproduced byte for byte")
