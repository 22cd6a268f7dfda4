# `cmake --install build/release` installs the game; `cpack` in that folder makes a Debian package.
include(GNUInstallDirs)

install(TARGETS kickstand)
# The drawings that the sprites and textures were baked from stay behind.
install(DIRECTORY ${ASSETS_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/kickstand PATTERN "*.svg" EXCLUDE)
install(FILES packaging/org.kickstand.game.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.kickstand.game.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md TYPE DOC)
install(DIRECTORY docs/pictures DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs FILES_MATCHING PATTERN "*.jpg")
# The fonts and flags travel inside the game's assets, so their licences travel with them.
foreach(package fonts-inter fonts-roboto-unhinted fonts-material-design-icons-iconfont iso-flags-svg)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/licences RENAME ${package})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Kickstand team")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded while the game runs, so the search for linked libraries misses them; and the certificates that an
# HTTPS address set by the player is checked against, which the HTTP library only recommends.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri, ca-certificates")
include(CPack)
