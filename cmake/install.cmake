# The game finds its content at ../share/wardling from the program, so the prefix may be moved.
install(TARGETS wardling DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/wardling)
install(FILES packaging/wardling.desktop DESTINATION share/applications)
install(FILES packaging/wardling.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md CREDITS.md DESTINATION share/doc/wardling)
