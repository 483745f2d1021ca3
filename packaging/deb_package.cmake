# `cpack -G DEB` in the build folder makes tiruma2_VERSION-REVISION_ARCH.deb of the
# installation above. The fonts the maps are drawn with are loaded at run time, so they are
# named here; the libraries the programs link are found at packaging time (deb_depends.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tiruma2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision: the package is made from a released version, not a native package.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(TIRUMA2_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(TIRUMA2_DEFAULT_CONTACT "TIRUMA2 developers <developers@tiruma2.example>")
# A build folder configured while the default had no address keeps that default in its cache.
if(CPACK_PACKAGE_CONTACT STREQUAL "TIRUMA2 developers")
  unset(CPACK_PACKAGE_CONTACT CACHE)
endif()
set(CPACK_PACKAGE_CONTACT "${TIRUMA2_DEFAULT_CONTACT}" CACHE STRING
    "Maintainer field of the Debian package: Name <address>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thematic maps of Japanese administrative areas")
set(CPACK_PACKAGE_DESCRIPTION [[TIRUMA2 draws choropleth, proportional-circle and blank maps from one value
per area, with title, legend, area names and decorations, and saves them as
PNG, PDF, SVG or metafile pictures or prints them. It ships a base map of the
47 prefectures; maps of cities, towns and villages are made with ZUCONV from
boundary data such as the national land information's administrative areas.
ZUCONV converts IDT map files to text and back and imports GIS boundary
files (Shapefile, GeoJSON, TopoJSON, GeoPackage) as IDT maps.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Qt's own dialogs in Japanese, and a native window on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

# Debian's copyright and changelog of the package, where dpkg and lintian look for them.
set(debian_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/changelog.Debian.in ${debian_changelog} @ONLY)
add_custom_command(OUTPUT ${debian_changelog}.gz
  COMMAND gzip -9 -n -c ${debian_changelog} > ${debian_changelog}.gz
  DEPENDS ${debian_changelog} VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog}.gz)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/copyright ${debian_changelog}.gz DESTINATION share/doc/tiruma2)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME tiruma2)

# The package's Depends: the fonts, and the libraries of the programs and of the parts they
# load, as dpkg-shlibdeps names them. Found here rather than by CPack's own search, which
# would add ldconfig calls for the parts in the private lib/tiruma2 folder.
set(TIRUMA2_DEB_FONTS "fonts-ipafont-mincho, fonts-ipafont-gothic")
set(elf_files)
foreach(target IN LISTS installed_programs installed_parts)
  list(APPEND elf_files "$<TARGET_FILE:${target}>")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/deb_depends.cmake
  CONTENT "set(TIRUMA2_DEB_ELF_FILES \"${elf_files}\")
set(TIRUMA2_DEB_FONTS \"${TIRUMA2_DEB_FONTS}\")
set(TIRUMA2_DEB_WORK \"${CMAKE_CURRENT_BINARY_DIR}/shlibdeps\")
include(\"${CMAKE_CURRENT_SOURCE_DIR}/deb_depends.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/deb_depends.cmake)
include(CPack)
