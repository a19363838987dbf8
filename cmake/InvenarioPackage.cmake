# The Debian package (scripts/package.sh): everything the install puts under /usr, its
# dependencies taken from the shared libraries the programs use. The desktop database, the MIME
# cache and the icon cache are brought up to date by the triggers of desktop-file-utils,
# shared-mime-info and the icon theme, so the package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME invenario)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Invenario developers")
set(CPACK_PACKAGE_CONTACT "The Invenario developers <invenario@tallowby.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue and inventory manager for collections")
# The extended description; CPack puts the summary above it and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Invenario keeps catalogues of films, music, software, books and
collectibles: a grid that groups, sorts, filters and finds, pictures, lending
with due dates and late notices, adding items by ISBN or barcode, imports from
CDs, web sites, folders, spreadsheets and other catalogue programs, exports,
mail, printing and statistics. The package also holds invenario-cli, the
command-line tool for scripting and batch work on catalogue files.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and buttons in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
include(CPack)
