# Where an installed copy puts its files, as a Debian system expects them. The
# programs find the plug-in and the data folder relative to their own folder
# (platform/ui/InstallLayout), so the tree works wherever it is unpacked: /usr,
# /usr/local or a scratch root.
include(GNUInstallDirs)

set(ZELTA_PACKAGE_NAME zelta-suprimentos)

# Private libraries (the platform, the suite, the plug-in) go to a folder of
# their own, multiarch when the toolchain reports it, whatever the prefix.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(ZELTA_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/${ZELTA_PACKAGE_NAME})
else()
  set(ZELTA_INSTALL_LIBDIR lib/${ZELTA_PACKAGE_NAME})
endif()
set(ZELTA_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/${ZELTA_PACKAGE_NAME})
set(ZELTA_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})

# The administrator's settings (the role password) live outside the prefix.
set(ZELTA_SETTINGS_DIR "/etc/${ZELTA_PACKAGE_NAME}" CACHE PATH
    "Folder searched first for zelta_suprimentos.ini")

file(RELATIVE_PATH ZELTA_LIBDIR_FROM_BINDIR /${ZELTA_INSTALL_BINDIR} /${ZELTA_INSTALL_LIBDIR})
file(RELATIVE_PATH ZELTA_DATADIR_FROM_BINDIR /${ZELTA_INSTALL_BINDIR} /${ZELTA_INSTALL_DATADIR})
