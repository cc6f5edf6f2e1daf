# Install layout (binary, asset pack, desktop entry, icon) and the Debian package built from it.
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rosabels-makeover)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rosabel's Makeover: a touch makeover game for portrait screens")
set(CPACK_PACKAGE_DESCRIPTION
    "Rosabel, an elderly lady, goes through a surgery stage with an eye close-up, a spa stage, a makeup stage and a dress-up stage. The mouse is the finger.")
set(CPACK_PACKAGE_CONTACT "Velmora Games <games@velmora.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The library packages the binary needs come from what it links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
