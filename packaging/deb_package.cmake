# `cpack -G DEB` in the build folder makes tiruma2_VERSION_ARCH.deb of the installation above.
# dpkg-shlibdeps finds the libraries the programs link; the fonts the maps are drawn with are
# loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tiruma2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "TIRUMA2 developers" CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thematic maps of Japanese administrative areas")
set(CPACK_PACKAGE_DESCRIPTION [[TIRUMA2 draws choropleth, proportional-circle and blank maps of Japanese
prefectures, cities, towns and villages from one value per area, with title,
legend, area names and decorations, and saves them as PNG, PDF, SVG or
metafile pictures or prints them.
ZUCONV converts IDT map files to text and back and imports GIS boundary
files (Shapefile, GeoJSON, GeoPackage) as IDT maps.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic")
# Qt's own dialogs in Japanese, and a native window on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
