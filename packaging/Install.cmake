# Install layout: binary, asset pack, desktop entry, icon and manual page. packaging/make-deb.sh
# packs an installed build as the Debian package.
include(GNUInstallDirs)

set(MAKEOVER_INSTALL_ASSET_DIR ${CMAKE_INSTALL_DATADIR}/makeover/assets)
# The installed program finds its pack relative to itself, so any prefix works.
file(RELATIVE_PATH MAKEOVER_ASSETS_FROM_BINARY /${CMAKE_INSTALL_BINDIR} /${MAKEOVER_INSTALL_ASSET_DIR})
target_compile_definitions(makeover PRIVATE MAKEOVER_INSTALLED_ASSET_DIR="${MAKEOVER_ASSETS_FROM_BINARY}")

install(TARGETS makeover RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MAKEOVER_ASSET_DIR}/ DESTINATION ${MAKEOVER_INSTALL_ASSET_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/makeover.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MAKEOVER_ASSET_DIR}/makeover_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME makeover.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/makeover.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
