// A picture read back from a screen: straight (not premultiplied) RGBA bytes, four a
// pixel, rows from the top with no gap between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // True when there is no picture (the screen could not be read).
    bool empty() const { return rgba.empty(); }
    // Bytes from one row to the next.
    std::size_t pitch() const { return static_cast<std::size_t>(width) * 4; }
};

}  // namespace engine
