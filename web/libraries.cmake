# The browser build's libraries, from the prefix scripts/web-deps.sh fills: the same target
# names as the desktop's package look-ups, so the engine's and game's targets stay as they are.
set(MAKEOVER_WEB_PREFIX "" CACHE PATH "Prefix of the WebAssembly builds of SDL2, SDL2_image, SDL2_mixer, libplist, zlib and pixman")
if(NOT EXISTS "${MAKEOVER_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "MAKEOVER_WEB_PREFIX must hold the libraries scripts/web-deps.sh builds")
endif()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE "${MAKEOVER_WEB_PREFIX}/include/SDL2")
# By path: a plain -lSDL2_mixer would mean the toolchain's own port, which it downloads.
target_link_libraries(PkgConfig::SDL2 INTERFACE "${MAKEOVER_WEB_PREFIX}/lib/libSDL2_mixer.a"
  "${MAKEOVER_WEB_PREFIX}/lib/libSDL2_image.a" "${MAKEOVER_WEB_PREFIX}/lib/libSDL2.a")

add_library(PkgConfig::PLIST INTERFACE IMPORTED)
target_include_directories(PkgConfig::PLIST SYSTEM INTERFACE "${MAKEOVER_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::PLIST INTERFACE "${MAKEOVER_WEB_PREFIX}/lib/libplist-2.0.a")

add_library(ZLIB::ZLIB INTERFACE IMPORTED)
target_include_directories(ZLIB::ZLIB SYSTEM INTERFACE "${MAKEOVER_WEB_PREFIX}/include")
target_link_libraries(ZLIB::ZLIB INTERFACE "${MAKEOVER_WEB_PREFIX}/lib/libz.a")

add_library(PkgConfig::PIXMAN INTERFACE IMPORTED)
target_include_directories(PkgConfig::PIXMAN SYSTEM INTERFACE "${MAKEOVER_WEB_PREFIX}/include/pixman-1")
target_link_libraries(PkgConfig::PIXMAN INTERFACE "${MAKEOVER_WEB_PREFIX}/lib/libpixman-1.a")

# Header-only; scripts/web-deps.sh copies the system's headers into the prefix.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${MAKEOVER_WEB_PREFIX}/include")
