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

configure_file(cmake/orvsepa.pc.in ${PROJECT_BINARY_DIR}/orvsepa.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orvsepa.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
