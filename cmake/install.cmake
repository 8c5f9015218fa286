# `cmake --install build --prefix PREFIX` gives a game that runs from any folder: the program in
# PREFIX/bin, and beside it in PREFIX/share/marvolk the content and the generated art that it finds from
# its own path (ContentFiles::InstalledDataFolder); a desktop entry and our icon for the desktop's menus.
install(TARGETS marvolk RUNTIME DESTINATION bin)
install(DIRECTORY ${MARVOLK_CONTENT_DIR}/ DESTINATION share/marvolk/content)
install(DIRECTORY ${MARVOLK_GENERATED_DIR}/ DESTINATION share/marvolk/generated)
install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/marvolk.svg DESTINATION share/icons/hicolor/scalable/apps)
# The entry starts the program by the path it is installed to, which is only known when installing.
install(CODE "
    set(MARVOLK_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/marvolk\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/marvolk.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/tools/desktop/marvolk.desktop.in\" \"\${entry}\" @ONLY)
")
