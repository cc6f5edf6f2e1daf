// The paint measure of pack images.
#include "support/ImagePaint.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Texture.h"

Paint paintOf(const engine::Texture& image) {
    SDL_Surface* s = image.surface();
    Paint paint;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            const double w = a / 255.0;
            paint.mean[0] += w * r / 255.0;
            paint.mean[1] += w * g / 255.0;
            paint.mean[2] += w * b / 255.0;
            paint.area += w;
        }
    }
    SDL_UnlockSurface(s);
    if (paint.area > 0) {
        for (double& c : paint.mean) c /= paint.area;
    }
    return paint;
}

double distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
