# The browser program: makeover.js, makeover.wasm and makeover.data (the asset pack, made
# by a desktop build's generator), and the site made of them and the page in site/ of the build folder.
set(MAKEOVER_WEB_ASSETS "" CACHE PATH "The asset pack a desktop build generated")
if(NOT EXISTS "${MAKEOVER_WEB_ASSETS}/Main_BG.png")
  message(FATAL_ERROR "MAKEOVER_WEB_ASSETS must name a generated asset pack")
endif()

add_executable(makeover app/web_main.cpp)
target_link_libraries(makeover PRIVATE makeover_game makeover_web)
makeover_warnings(makeover)
set(page_library "${CMAKE_CURRENT_SOURCE_DIR}/engine/web/page_library.js")
target_link_options(makeover PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  # makeover.js.symbols names each function of the wasm, for bench/web/wasm_size.mjs.
  --emit-symbol-map
  "--js-library=${page_library}"
  # The icons are the site's, not the game's.
  "--exclude-file=*/makeover_icon*.png"
  "--preload-file=${MAKEOVER_WEB_ASSETS}@/assets")
# The pack is read at link time, so a regenerated pack relinks.
file(GLOB asset_files CONFIGURE_DEPENDS "${MAKEOVER_WEB_ASSETS}/*")
set_property(TARGET makeover PROPERTY LINK_DEPENDS "${page_library};${asset_files}")

# The site: the page and the program under names carrying their content's hash, with the
# manifest, the icons, the service worker and compressed copies (tools/site/make-site.mjs).
find_program(MAKEOVER_NODE node REQUIRED)
set(site_tool "${CMAKE_CURRENT_SOURCE_DIR}/tools/site/make-site.mjs")
file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.html" "${CMAKE_CURRENT_SOURCE_DIR}/web/*.js"
  "${CMAKE_CURRENT_SOURCE_DIR}/web/*.css")
set(site_stamp "${CMAKE_BINARY_DIR}/site.stamp")
add_custom_command(OUTPUT "${site_stamp}"
  COMMAND "${MAKEOVER_NODE}" "${site_tool}" "${CMAKE_BINARY_DIR}/site" "${CMAKE_CURRENT_SOURCE_DIR}/web"
    "$<TARGET_FILE_DIR:makeover>" "${MAKEOVER_WEB_ASSETS}"
  COMMAND ${CMAKE_COMMAND} -E touch "${site_stamp}"
  DEPENDS makeover "${site_tool}" ${page_files} "${MAKEOVER_WEB_ASSETS}/makeover_icon_192.png"
    "${MAKEOVER_WEB_ASSETS}/makeover_icon_512.png"
  COMMENT "Making the site in ${CMAKE_BINARY_DIR}/site"
  VERBATIM)
add_custom_target(site ALL DEPENDS "${site_stamp}")
