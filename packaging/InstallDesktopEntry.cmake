# Run by cmake --install: writes the desktop entry with the launcher's and the
# icon's full paths under the prefix of this install, escaped as desktop
# entries require, so a prefix with blanks, quotes, '%' or '$' works.
include("${CMAKE_CURRENT_LIST_DIR}/DesktopEntryEscape.cmake")
desktop_entry_exec_argument(HOLVINDE_EXEC "${CMAKE_INSTALL_PREFIX}/bin/holvinde")
desktop_entry_string(HOLVINDE_ICON
                     "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/128x128/apps/holvinde.png")
configure_file("${HOLVINDE_DESKTOP_TEMPLATE}" "${HOLVINDE_DESKTOP_FILE}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${HOLVINDE_DESKTOP_FILE}")
