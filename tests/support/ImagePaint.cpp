// The paint measure of pack images.
#include "support/ImagePaint.h"

#include <cmath>

#include "engine/render/Texture.h"

// Measures an image's paint by weighting each pixel with its alpha, so transparent pixels count
// for nothing and soft edges only in part. The mean colours of two images can then be compared
// through distance().
Paint paintOf(const engine::Texture& image) {
    Paint paint;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const engine::Color4B c = image.pixel(x, y);
            const double w = c.a / 255.0;
            paint.mean[0] += w * c.r / 255.0;
            paint.mean[1] += w * c.g / 255.0;
            paint.mean[2] += w * c.b / 255.0;
            paint.area += w;
        }
    }
    // An image without paint keeps a black mean instead of dividing by zero. A solid red pixel and
    // a blue one of alpha 51 give area 1.2 and mean (0.83, 0, 0.17).
    if (paint.area > 0) {
        for (double& c : paint.mean) c /= paint.area;
    }
    return paint;
}

double distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
