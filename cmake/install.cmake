# What `cmake --install` puts under its prefix. The game finds its assets relative to its own place.
install(TARGETS bubblewick DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/bubblewick PATTERN ".*" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME bubblewick.png)
install(FILES cmake/bubblewick.desktop DESTINATION share/applications)
