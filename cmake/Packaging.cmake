# Install rules and the Debian package. `cmake --install build` lays the programs
# out as cmake/InstallDirs.cmake says; `cpack -G DEB` (run in build/) makes the
# .deb from the same rules. scripts/check_package.sh builds, installs and runs it.

# Every program a user runs. A new tool joins this list and brings its manual page
# as packaging/man/<program>.1.
set(ZELTA_INSTALLED_PROGRAMS
  zelta_host
  zelta_params
  zelta_sql
  zelta_suite_db
  zelta_ui_gallery
)
# The private libraries and the plug-in the host loads; they share one folder.
set(ZELTA_INSTALLED_LIBRARIES zelta_platform zelta_suite zelta_suprimentos)

set(ZELTA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZELTA_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ZELTA_PACKAGE_NAME})

# The version is the top entry of the package's changelog: one place to bump it.
file(STRINGS ${ZELTA_PACKAGING_DIR}/changelog ZELTA_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ZELTA_CHANGELOG_TOP MATCHES "^${ZELTA_PACKAGE_NAME} \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog must start with '${ZELTA_PACKAGE_NAME} (<version>) ...'")
endif()
set(ZELTA_PACKAGE_VERSION ${CMAKE_MATCH_1})

set_target_properties(${ZELTA_INSTALLED_PROGRAMS} PROPERTIES
  INSTALL_RPATH "$ORIGIN/${ZELTA_LIBDIR_FROM_BINDIR}")
set_target_properties(${ZELTA_INSTALLED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS ${ZELTA_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${ZELTA_INSTALL_BINDIR})
install(TARGETS ${ZELTA_INSTALLED_LIBRARIES}
  LIBRARY DESTINATION ${ZELTA_INSTALL_LIBDIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(FILES ${ZELTA_PACKAGING_DIR}/${ZELTA_PACKAGE_NAME}.desktop
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${ZELTA_PACKAGING_DIR}/${ZELTA_PACKAGE_NAME}.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(FILES ${ZELTA_PACKAGING_DIR}/copyright DESTINATION ${ZELTA_DOCDIR})
install(FILES ${ZELTA_PACKAGING_DIR}/zelta_suprimentos.ini.example
  DESTINATION ${ZELTA_DOCDIR}/examples RENAME zelta_suprimentos.ini)

# Manual pages and the changelog are installed compressed, as Debian ships them
# (-n: no name or time stamp, so the package is reproducible).
set(ZELTA_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/packaging)
set(zelta_compressed)
function(zelta_compress source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELTA_COMPRESSED_DIR}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  set(zelta_compressed ${zelta_compressed} ${output} PARENT_SCOPE)
endfunction()

foreach(program IN LISTS ZELTA_INSTALLED_PROGRAMS)
  set(page ${ZELTA_PACKAGING_DIR}/man/${program}.1)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "${program} is installed without a manual page: write packaging/man/${program}.1")
  endif()
  zelta_compress(${page} ${ZELTA_COMPRESSED_DIR}/${program}.1.gz)
  install(FILES ${ZELTA_COMPRESSED_DIR}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
zelta_compress(${ZELTA_PACKAGING_DIR}/changelog ${ZELTA_COMPRESSED_DIR}/changelog.gz)
install(FILES ${ZELTA_COMPRESSED_DIR}/changelog.gz DESTINATION ${ZELTA_DOCDIR})
add_custom_target(zelta_packaging_files ALL DEPENDS ${zelta_compressed})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZELTA_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${ZELTA_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelta")
set(CPACK_PACKAGE_CONTACT "Equipe Zelta Suprimentos <suprimentos@zelta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zelta suite: supplies-module parameters screen")
# CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The supplies-parameters plug-in of the Zelta suite (Parâmetros do Módulo
Suprimentos) with the host program that loads it, the embedded suite
database on SQLite and its command-line tools.

The desktop entry opens the screen on a demo database in the user's data
folder, created on first run.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Dependencies come from the libraries the binaries link (dpkg-shlibdeps); the
# private libraries are found in the build tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
