# The Debian package, written by CPack's DEB generator from the release build:
#   cmake --preset release && cmake --build --preset release --target package
# gives build/release/solver-suite_VERSION_amd64.deb. It holds what `cmake --install` installs,
# under /usr: solve in /usr/bin, the solvers in /usr/libexec/solver-suite, the index, case tables,
# models and tools in /usr/share/solver-suite, the catalogue, copyright and changelog in
# /usr/share/doc/solver-suite, the completion and the manual pages.

# What Debian asks of every package's documentation: the copyright file and a compressed
# changelog (this is a native package: no Debian revision, so changelog.gz).
string(TIMESTAMP PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(SUITE_MAINTAINER "Solver suite developers <maintainers@users.noreply.c-seed-853e12c1.example>")
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/gzip_file.py
          ${CMAKE_BINARY_DIR}/package/changelog ${CMAKE_BINARY_DIR}/package/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog ${CMAKE_CURRENT_LIST_DIR}/gzip_file.py)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solver-suite)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solver-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # solver-suite_VERSION_amd64.deb
set(CPACK_PACKAGE_CONTACT "${SUITE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "standalone console solvers of computational tasks")
# The package's long description (CPack puts the summary above it and indents its lines).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "One program for each of several hundred tasks in number theory,
strings, arrays, simulation, geometry, graphs, dynamic programming and
constructions. Each reads one instance on standard input and writes the answer
on standard output.

The solve command finds a solver by what it does, tells what it reads and
writes, runs it, runs its case table, generates instances from its model and
checks a program of your own against it.")
# The C and C++ runtime libraries the solvers link against, found by dpkg-shlibdeps; Python for
# every subcommand of solve but running a solver.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3 (>= 3.11)")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
