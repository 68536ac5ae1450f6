# Installs the library into a fresh prefix, then configures, builds and runs the consumer
# project against it (or against the source tree with MODE=add_subdirectory).
set(work ${BINARY_DIR}/consumer-${MODE})
file(REMOVE_RECURSE ${work})
if(MODE STREQUAL "find_package")
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${work}/prefix
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "install failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${work}/build
                  -DORVSEPA_CONSUMER_MODE=${MODE} -DORVSEPA_SOURCE_DIR=${SOURCE_DIR}
                  -DCMAKE_PREFIX_PATH=${work}/prefix -DORVSEPA_BUILD_TESTS=OFF
                  -DORVSEPA_BUILD_BENCHMARKS=OFF -DORVSEPA_BUILD_TOOLS=OFF -DORVSEPA_BUILD_EXAMPLES=OFF -DORVSEPA_INSTALL=OFF
                  -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                  "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "configure failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${work}/build -j4 RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "build failed")
endif()
execute_process(COMMAND ${work}/build/consumer RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "consumer failed")
endif()
if(MODE STREQUAL "find_package")
  find_program(PKG_CONFIG pkg-config)
  if(PKG_CONFIG)
    file(GLOB_RECURSE pc_file ${work}/prefix/*/orvsepa.pc)
    get_filename_component(pc_dir "${pc_file}" DIRECTORY)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
                      ${PKG_CONFIG} --libs --cflags orvsepa
                    RESULT_VARIABLE failed OUTPUT_VARIABLE flags)
    if(failed OR NOT flags MATCHES "-lorvsepa")
      message(FATAL_ERROR "pkg-config does not find orvsepa: ${flags}")
    endif()
  endif()
endif()
