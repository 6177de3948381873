# The Debian package that scripts/package.sh makes from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME panelora)
set(CPACK_PACKAGE_VENDOR Vortanel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "recipe book for home cooks, in Brazilian Portuguese")
set(CPACK_PACKAGE_DESCRIPTION
  "Panelora keeps recipes with their ingredients and a picture, finds them
again by any detail, shows and prints them as a page, backs the whole book
up into one file and trades recipes with friends as packages or by e-mail.
panelora-cli reads the same book for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vortanel <panelora@vortanel.com.br>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vortanel.com.br/panelora/")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the executables link, as dpkg-shlibdeps names them; then what is loaded at
# run time and no linker sees: Qt's platform plugins (the desktop's and offscreen), and libzip,
# which the archive reader loads on first use (its Debian package is named by its soname).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REGEX REPLACE "^(lib.*)\\.so\\.([0-9]+)$" "\\1\\2" pacote_libzip "${PANELORA_SONAME_LIBZIP}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, ${pacote_libzip}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n, xdg-utils")
include(CPack)
