# The build of the Debian package (`./run.sh package`, `cmake -C packaging/package.cmake`): the
# programs, their assets, pages and desktop files only, without the test programs and benchmarks,
# so that it needs none of the developers' tools. FORCE, so that it holds in a build folder that was
# configured with them before.
set(MAVREL_BUILD_TESTS OFF CACHE BOOL "Build the test programs (GoogleTest)" FORCE)
set(MAVREL_BUILD_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)
set(MAVREL_FUZZ OFF CACHE BOOL "Build the fuzz programs" FORCE)
