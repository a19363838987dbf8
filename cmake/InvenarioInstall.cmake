# Where an install puts the program's files (cmake --install, the Debian package): the standard
# places under the prefix. The programs read nothing from there at start but the manual, which
# they find relative to their own folder, so a tree moved to another prefix still works.
include(GNUInstallDirs)

set(INVENARIO_APP_ID org.tallowby.Invenario)
set(INVENARIO_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/invenario")
set(INVENARIO_DATA_DIR "${CMAKE_INSTALL_DATADIR}/invenario")
set(linux "${PROJECT_SOURCE_DIR}/resources/linux")
set(made "${PROJECT_BINARY_DIR}/linux")

# The desktop entry: the same template scripts/run.sh fills for a build tree.
file(READ "${linux}/invenario.desktop.in" desktop)
string(REPLACE "@EXEC@" "invenario" desktop "${desktop}")
string(REPLACE "@ICON@" "${INVENARIO_APP_ID}" desktop "${desktop}")
file(WRITE "${made}/${INVENARIO_APP_ID}.desktop" "${desktop}")
install(FILES "${made}/${INVENARIO_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# AppStream takes screenshots by web address only. The screenshot files ship with the manual;
# where they are published (INVENARIO_SCREENSHOT_URL, the folder's address), the data names them.
set(INVENARIO_SCREENSHOT_URL "" CACHE STRING "The web address of the published docs/screenshots folder")
set(SCREENSHOTS "")
if(INVENARIO_SCREENSHOT_URL)
  set(SCREENSHOTS "  <screenshots>
    <screenshot type=\"default\">
      <caption>A catalogue with the picture of the selected item</caption>
      <image type=\"source\">${INVENARIO_SCREENSHOT_URL}/main-window.png</image>
    </screenshot>
  </screenshots>
")
endif()
set(VERSION "${PROJECT_VERSION}")
configure_file("${linux}/${INVENARIO_APP_ID}.metainfo.xml.in" "${made}/${INVENARIO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${made}/${INVENARIO_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

install(FILES "${linux}/invenario-mime.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
        RENAME "${INVENARIO_APP_ID}.xml")
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${linux}/icons/${INVENARIO_APP_ID}-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${INVENARIO_APP_ID}.png")
endforeach()
install(FILES "${linux}/icons/${INVENARIO_APP_ID}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The documentation folder: licence terms, the change log (compressed as Debian wants it); the
# manual below brings the screenshots.
add_custom_command(OUTPUT "${made}/changelog.gz"
                   COMMAND gzip -9 -n -c "${linux}/changelog" > "${made}/changelog.gz"
                   DEPENDS "${linux}/changelog" VERBATIM)
add_custom_target(invenario_changelog ALL DEPENDS "${made}/changelog.gz")
install(FILES "${linux}/copyright" "${made}/changelog.gz" DESTINATION "${INVENARIO_DOC_DIR}")

# The shipped templates, site descriptions and samples, for users who want to look at them (the
# programs carry their own copies).
install(DIRECTORY "${PROJECT_SOURCE_DIR}/resources/config/" DESTINATION "${INVENARIO_DATA_DIR}/config")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/resources/html/" DESTINATION "${INVENARIO_DATA_DIR}/html")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/resources/samples/" DESTINATION "${INVENARIO_DATA_DIR}/samples")

# The manual pages, written once in scdoc (docs/man/) and compressed as Debian wants them.
find_program(SCDOC scdoc REQUIRED)
foreach(page invenario invenario-cli)
  add_custom_command(OUTPUT "${made}/${page}.1.gz"
                     COMMAND sh "${PROJECT_SOURCE_DIR}/cmake/BuildManPage.sh" "${SCDOC}"
                             "${PROJECT_SOURCE_DIR}/docs/man/${page}.1.scd" "${made}/${page}.1.gz"
                     DEPENDS "${PROJECT_SOURCE_DIR}/docs/man/${page}.1.scd" "${PROJECT_SOURCE_DIR}/cmake/BuildManPage.sh" VERBATIM)
  list(APPEND manual_pages "${made}/${page}.1.gz")
endforeach()
add_custom_target(invenario_manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# Completion of invenario-cli's commands, options and arguments.
install(FILES "${linux}/completion/invenario-cli.bash" DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
        RENAME invenario-cli)
install(FILES "${linux}/completion/_invenario-cli" DESTINATION "${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions")

# The user manual: docs/manual/manual.md made one HTML page with its screenshots, in the build
# tree (where a program run from there finds it) and installed to the doc folder.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)  # Debian's, with python3-markdown
file(GLOB screenshots CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/screenshots/*.png")
add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/manual/index.html"
                   COMMAND "${DEBIAN_PYTHON}" "${PROJECT_SOURCE_DIR}/cmake/BuildManual.py"
                           "${PROJECT_SOURCE_DIR}/docs/manual/manual.md" "${PROJECT_SOURCE_DIR}/docs/screenshots"
                           "${PROJECT_BINARY_DIR}/manual"
                   DEPENDS "${PROJECT_SOURCE_DIR}/docs/manual/manual.md" "${PROJECT_SOURCE_DIR}/cmake/BuildManual.py" ${screenshots}
                   VERBATIM)
add_custom_target(invenario_manual ALL DEPENDS "${PROJECT_BINARY_DIR}/manual/index.html")
install(DIRECTORY "${PROJECT_BINARY_DIR}/manual/" DESTINATION "${INVENARIO_DOC_DIR}/manual")
