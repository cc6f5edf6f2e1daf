# The browser program: makeover.js and makeover.wasm, and the site made of them, the asset
# pack a desktop build's generator made and the page, in site/ of the build folder.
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
  "--js-library=${page_library}")
set_property(TARGET makeover PROPERTY LINK_DEPENDS "${page_library}")

# The site: the page, the program and the asset pack in groups under names carrying their
# content's hash, with the manifest, the icons, the service worker and compressed copies
# (tools/site/make-site.mjs). The groups follow the file names the scenes' sources give.
find_program(MAKEOVER_NODE node REQUIRED)
set(site_tool "${CMAKE_CURRENT_SOURCE_DIR}/tools/site/make-site.mjs")
file(GLOB asset_files CONFIGURE_DEPENDS "${MAKEOVER_WEB_ASSETS}/*")
file(GLOB scene_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/scenes/*.cpp")
file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.html" "${CMAKE_CURRENT_SOURCE_DIR}/web/*.js"
  "${CMAKE_CURRENT_SOURCE_DIR}/web/*.css")
set(site_stamp "${CMAKE_BINARY_DIR}/site.stamp")
add_custom_command(OUTPUT "${site_stamp}"
  COMMAND "${MAKEOVER_NODE}" "${site_tool}" "${CMAKE_BINARY_DIR}/site" "${CMAKE_CURRENT_SOURCE_DIR}/web"
    "$<TARGET_FILE_DIR:makeover>" "${MAKEOVER_WEB_ASSETS}" "${CMAKE_CURRENT_SOURCE_DIR}/scenes"
  COMMAND ${CMAKE_COMMAND} -E touch "${site_stamp}"
  DEPENDS makeover "${site_tool}" "${CMAKE_CURRENT_SOURCE_DIR}/tools/site/asset-groups.mjs" ${page_files}
    ${asset_files} ${scene_files}
  COMMENT "Making the site in ${CMAKE_BINARY_DIR}/site"
  VERBATIM)
add_custom_target(site ALL DEPENDS "${site_stamp}")
