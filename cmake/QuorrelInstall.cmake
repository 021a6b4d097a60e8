# What `cmake --install` puts under the prefix: the tool, its CMake package,
# a pkg-config file and the examples. Every installed text names other
# installed files relative to itself, so the tree works from any prefix.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QUORREL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/quorrel)

install(TARGETS quorrel EXPORT quorrelTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT quorrelTargets NAMESPACE quorrel:: DESTINATION ${QUORREL_PACKAGE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/quorrelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/quorrelConfig.cmake
  INSTALL_DESTINATION ${QUORREL_PACKAGE_DIR}
  NO_SET_AND_CHECK_MACRO)
# The tool runs on the build host, so the package fits any target architecture.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/quorrelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion
  ARCH_INDEPENDENT)
install(FILES
  ${PROJECT_BINARY_DIR}/package/quorrelConfig.cmake
  ${PROJECT_BINARY_DIR}/package/quorrelConfigVersion.cmake
  ${PROJECT_SOURCE_DIR}/cmake/QuorrelGenerate.cmake
  ${PROJECT_SOURCE_DIR}/cmake/QuorrelRun.cmake
  DESTINATION ${QUORREL_PACKAGE_DIR})

# A tool-only pkg-config file: the variable `quorrel` gives the binary, found
# from the .pc file's own folder.
set(pc_dir ${CMAKE_INSTALL_DATADIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  set(QUORREL_PC_BINDIR "${CMAKE_INSTALL_BINDIR}")
else()
  file(RELATIVE_PATH bindir_from_pc "/prefix/${pc_dir}" "/prefix/${CMAKE_INSTALL_BINDIR}")
  set(QUORREL_PC_BINDIR "\${pcfiledir}/${bindir_from_pc}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/quorrel.pc.in ${PROJECT_BINARY_DIR}/package/quorrel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/quorrel.pc DESTINATION ${pc_dir})

set(examples_dir ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES examples/sample.qrl examples/settings.qrl examples/sample_main.c DESTINATION ${examples_dir})
install(FILES examples/cmake/CMakeLists.txt DESTINATION ${examples_dir}/cmake)
install(FILES examples/meson/meson.build DESTINATION ${examples_dir}/meson)
install(FILES examples/make/Makefile DESTINATION ${examples_dir}/make)
