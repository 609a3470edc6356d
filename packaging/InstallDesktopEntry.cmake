# Run by cmake --install: writes the desktop entry with the launcher's and the
# icon's full paths under the prefix of this install. The launcher's path is
# quoted in Exec, so a prefix with blanks works.
set(HOLVINDE_BIN_DIR "${CMAKE_INSTALL_PREFIX}/bin")
set(HOLVINDE_ICON "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/128x128/apps/holvinde.png")
configure_file("${HOLVINDE_DESKTOP_TEMPLATE}" "${HOLVINDE_DESKTOP_FILE}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${HOLVINDE_DESKTOP_FILE}")
