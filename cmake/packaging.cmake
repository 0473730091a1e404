# Where the game installs, and the packages made from it (make package).
#
# The packages are reproducible: built twice from one commit, anywhere, they
# are the same bytes. The only time in them is SOURCE_DATE_EPOCH (the last
# commit's, set by the Makefile; CPack clamps every time to it, and the
# MinGW linker stamps dadi.exe's header with it); folders get
# their permissions from package_folders.cmake, not from the builder's umask;
# the zip carries no builder's ids (zip_without_owners.py); no build path
# reaches the binaries.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_folders.cmake)
if(WIN32)
  install(TARGETS dadi RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/doc/LEGGIMI.txt DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(CPACK_DADI_PYTHON ${Python3_EXECUTABLE})
  set(CPACK_DADI_ZIP_REWRITE ${PROJECT_SOURCE_DIR}/cmake/zip_without_owners.py)
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/zip_without_owners.cmake)
else()
  include(GNUInstallDirs)
  # Games go to games/ under the prefix, as Debian has them.
  install(TARGETS dadi RUNTIME DESTINATION games)

  # The manual names the project's version; Debian keeps manual pages compressed.
  configure_file(${PROJECT_SOURCE_DIR}/doc/dadi.6.in ${PROJECT_BINARY_DIR}/dadi.6 @ONLY)
  set(manual_page ${PROJECT_BINARY_DIR}/dadi.6.gz)
  add_custom_command(OUTPUT ${manual_page}
    COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/dadi.6 > ${manual_page}
    DEPENDS ${PROJECT_BINARY_DIR}/dadi.6
    COMMENT "Compressing the manual page")
  add_custom_target(dadi_manual ALL DEPENDS ${manual_page})
  install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

  # The licence in Debian's machine-readable form, and the changelog,
  # compressed as Debian keeps it.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in
                 ${PROJECT_BINARY_DIR}/changelog @ONLY)
  set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/changelog > ${changelog}
    DEPENDS ${PROJECT_BINARY_DIR}/changelog
    COMMENT "Compressing the changelog")
  add_custom_target(dadi_changelog ALL DEPENDS ${changelog})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/dadi)

  # The tags the static link earns, each with its reason.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME dadi)

  # What software centres list: the game's AppStream component.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/appstream/invalid.dadi.dadi.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/invalid.dadi.dadi.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/invalid.dadi.dadi.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

  # The launcher among the desktop's games, with the die as its icon.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/desktop/dadi.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/dadi.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/dadi-48.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/48x48/apps RENAME dadi.png)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The summary is the first line; CPack indents these lines after it.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"One player bets against the computer, or two named players share one
keyboard. Each starts with a credit of 100, bets, and throws a die five
times; the higher total wins the set and the bets are settled. Every
screen is in Italian.
.
The game runs in any terminal, restores it on every way out (Ctrl-C,
Ctrl-D, Ctrl-Z and fg, a closed window) and starts no other program.")
endif()

set(CPACK_PACKAGE_NAME dadi)
set(CPACK_PACKAGE_VENDOR "dadi developers")
set(CPACK_PACKAGE_CONTACT "dadi developers <dadi@dadi.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gioco dei Dadi: a dice-betting game for the terminal")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
include(CPack)
