// Fuzzes image decoding: any bytes give an RGBA surface of sensible size or none.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "engine/render/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SDL_Surface* s = engine::decodeImage(SDL_RWFromConstMem(data, static_cast<int>(size)));
    if (!s) return 0;
    if (s->format->format != SDL_PIXELFORMAT_ABGR8888 || s->w <= 0 || s->h <= 0) std::abort();
    // Touch the last pixel row: the surface must hold every row it claims.
    volatile Uint8 last = static_cast<const Uint8*>(s->pixels)[static_cast<std::size_t>(s->h - 1) * s->pitch];
    (void)last;
    SDL_FreeSurface(s);
    return 0;
}
