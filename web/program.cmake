# The browser program: makeover.js, makeover.wasm and makeover.data (the asset pack, made
# by a desktop build's generator), copied with the page into site/ of the build folder.
set(MAKEOVER_WEB_ASSETS "" CACHE PATH "The asset pack a desktop build generated")
if(NOT EXISTS "${MAKEOVER_WEB_ASSETS}/Main_BG.png")
  message(FATAL_ERROR "MAKEOVER_WEB_ASSETS must name a generated asset pack")
endif()

add_executable(makeover app/web_main.cpp)
target_link_libraries(makeover PRIVATE makeover_game)
makeover_warnings(makeover)
set(page_library "${CMAKE_CURRENT_SOURCE_DIR}/engine/web/page_library.js")
target_link_options(makeover PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  "--js-library=${page_library}"
  "--preload-file=${MAKEOVER_WEB_ASSETS}@/assets")
# The pack is read at link time, so a regenerated pack relinks.
file(GLOB asset_files CONFIGURE_DEPENDS "${MAKEOVER_WEB_ASSETS}/*")
set_property(TARGET makeover PROPERTY LINK_DEPENDS "${page_library};${asset_files}")

file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.html" "${CMAKE_CURRENT_SOURCE_DIR}/web/*.js"
  "${CMAKE_CURRENT_SOURCE_DIR}/web/*.css")
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/site"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE_DIR:makeover>/makeover.js"
    "$<TARGET_FILE_DIR:makeover>/makeover.wasm" "$<TARGET_FILE_DIR:makeover>/makeover.data" ${page_files}
    "${CMAKE_BINARY_DIR}/site"
  DEPENDS makeover
  VERBATIM)
