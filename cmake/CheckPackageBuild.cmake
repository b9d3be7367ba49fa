# Fails when the package's build (packaging/package.cmake, as `./run.sh package` configures it)
# needs a developer's tool or builds more than the package holds: it configures SOURCE_DIR in the
# scratch folder WORK with GoogleTest and Google Benchmark made unfindable, then checks that the
# default build makes the two programs and no test program or benchmark.
#   cmake -DSOURCE_DIR=... -DWORK=... -P CheckPackageBuild.cmake
if(NOT SOURCE_DIR OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<source> -DWORK=<scratch folder> -P CheckPackageBuild.cmake")
endif()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
                        -C ${SOURCE_DIR}/packaging/package.cmake -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed)
  message(FATAL_ERROR "the package's build cannot be configured without the developers' tools:\n${err}")
endif()

# The executables the default build makes (Ninja's targets of `all`).
execute_process(COMMAND ninja -C ${WORK} -t targets all OUTPUT_VARIABLE targets RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ninja could not list the targets of ${WORK}")
endif()
set(problems)
foreach(program mavrel mavrel-levels)
  if(NOT targets MATCHES "(^|\n)${program}: ")
    list(APPEND problems "it does not build ${program}")
  endif()
endforeach()
string(REGEX MATCHALL "(^|\n)(test_[a-z_]+|bench_[a-z_]+|fuzz_[a-z_]+): " extra "${targets}")
if(extra)
  string(REGEX REPLACE "[\n:]" "" extra "${extra}")
  list(APPEND problems "it builds ${extra}")
endif()
file(REMOVE_RECURSE ${WORK})
if(problems)
  list(JOIN problems "; " problems)
  message(FATAL_ERROR "the package's build: ${problems}")
endif()
message(STATUS "the package's build makes the programs and nothing of the developers'")
