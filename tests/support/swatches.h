// Pictures of plain colours, for tests that look at where something is drawn.
#pragma once

#include "engine/render/texture_cache.h"

#include <string>
#include <vector>

namespace engine {

inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};

// Enters a row of squares, each 20 across, as the picture at that path.
inline void add_swatch(const std::string& path, const std::vector<Color>& squares)
{
    constexpr int side = 20;
    std::vector<Color> pixels;
    for (int row = 0; row < side; ++row) {
        for (const Color color : squares)
            pixels.insert(pixels.end(), side, color);
    }
    textures().add(path, Bitmap::of(side * static_cast<int>(squares.size()), pixels));
}

} // namespace engine
