# Installs the library into a prefix given at install time, moves the installed
# tree elsewhere, then compiles, links and runs the consumer with nothing but
# the flags `pkg-config --cflags --libs orvsepa` gives, as a host without CMake
# does. SHARED names the kind of library to test: when it is not the kind of
# this build, a fresh copy of the library of that kind is built first.
set(kind static)
if(SHARED)
  set(kind shared)
endif()
set(work ${BINARY_DIR}/consumer-pkg-config-${kind})
file(REMOVE_RECURSE ${work})

function(run_or_fail what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "${what} failed:\n${output}")
  endif()
endfunction()

set(library_build ${BINARY_DIR})
if(NOT SHARED STREQUAL THIS_BUILD_SHARED)
  set(library_build ${work}/library)
  run_or_fail("configure of the ${kind} library"
    ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${library_build} -DCMAKE_BUILD_TYPE=Release
      -DBUILD_SHARED_LIBS=${SHARED} -DORVSEPA_BUILD_TESTS=OFF -DORVSEPA_BUILD_BENCHMARKS=OFF
      -DORVSEPA_BUILD_TOOLS=OFF -DORVSEPA_BUILD_EXAMPLES=OFF -DORVSEPA_INSTALL=ON
      -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_SHARED_LINKER_FLAGS=${EXE_LINKER_FLAGS}")
  run_or_fail("build of the ${kind} library" ${CMAKE_COMMAND} --build ${library_build} -j4)
endif()

# The build was configured for the default prefix; the prefix is given now.
run_or_fail("install" ${CMAKE_COMMAND} --install ${library_build} --prefix ${work}/installed)
file(RENAME ${work}/installed ${work}/moved)

file(GLOB_RECURSE pc_file ${work}/moved/*/orvsepa.pc)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
find_program(PKG_CONFIG pkg-config REQUIRED)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
                  ${PKG_CONFIG} --cflags --libs orvsepa
                RESULT_VARIABLE failed OUTPUT_VARIABLE flags ERROR_VARIABLE flags)
string(STRIP "${flags}" flags)
if(failed OR NOT flags MATCHES "-I${work}/moved/" OR NOT flags MATCHES "-L${work}/moved/")
  message(FATAL_ERROR "pkg-config does not point into the installed tree: ${flags}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
                  ${PKG_CONFIG} --variable=libdir orvsepa
                OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)

separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(linker_flags UNIX_COMMAND "${EXE_LINKER_FLAGS}")
# The command a host types: the compiler, C++20, the source, then pkg-config's
# flags. The run path lets the shared program find its library in place.
run_or_fail("compile and link through pkg-config"
  ${CXX_COMPILER} -std=c++20 ${cxx_flags} ${SOURCE_DIR}/tests/consumer/main.cpp
    -o ${work}/consumer ${flags} ${linker_flags} -Wl,-rpath,${libdir})
run_or_fail("the consumer" ${work}/consumer)
