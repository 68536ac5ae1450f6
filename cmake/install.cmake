include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORVSEPA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/orvsepa)

install(TARGETS orvsepa EXPORT orvsepaTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/orvsepa DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")

install(EXPORT orvsepaTargets NAMESPACE orvsepa:: DESTINATION ${ORVSEPA_CMAKE_DIR})
export(EXPORT orvsepaTargets NAMESPACE orvsepa::
  FILE ${PROJECT_BINARY_DIR}/orvsepaTargets.cmake)

configure_package_config_file(cmake/orvsepaConfig.cmake.in
  ${PROJECT_BINARY_DIR}/orvsepaConfig.cmake
  INSTALL_DESTINATION ${ORVSEPA_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/orvsepaConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/orvsepaConfig.cmake
              ${PROJECT_BINARY_DIR}/orvsepaConfigVersion.cmake
        DESTINATION ${ORVSEPA_CMAKE_DIR})

# pkg-config: the prefix is found from the .pc file's own place, so that the
# file stays right after `cmake --install --prefix DIR` and when the installed
# tree is moved. Absolute install folders are kept as they are.
set(ORVSEPA_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${ORVSEPA_PC_DIR}")
  set(ORVSEPA_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH orvsepa_pc_up "/root/${ORVSEPA_PC_DIR}" "/root")
  string(REGEX REPLACE "/$" "" orvsepa_pc_up "${orvsepa_pc_up}")
  set(ORVSEPA_PC_PREFIX "\${pcfiledir}/${orvsepa_pc_up}")
endif()
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    set(ORVSEPA_PC_${kind} "${CMAKE_INSTALL_${kind}}")
  else()
    set(ORVSEPA_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
# A static library needs expat on the host's link line: plain `pkg-config
# --libs orvsepa` must give it. A shared one links expat itself.
get_target_property(orvsepa_type orvsepa TYPE)
if(orvsepa_type STREQUAL "STATIC_LIBRARY")
  set(ORVSEPA_PC_REQUIRES "Requires: expat")
else()
  set(ORVSEPA_PC_REQUIRES "Requires.private: expat")
endif()
configure_file(cmake/orvsepa.pc.in ${PROJECT_BINARY_DIR}/orvsepa.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orvsepa.pc
        DESTINATION ${ORVSEPA_PC_DIR})
