// Breaks a text into lines and finds the scale at which they fit a box.
#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

// A malformed sequence becomes a question mark.
std::u32string decode_utf8(std::string_view text);

struct TextLine {
    std::u32string characters;
    // Before scaling.
    float width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float scale = 1;
    // After scaling.
    Size size;
};

// Lines break at spaces and between Chinese characters. A side of the box that is 0 sets no limit. The scale is the
// largest, up to the one given, at which the text fits.
TextBlock lay_out_text(std::string_view text, Font& font, float scale, Size box, bool breaks_words);

} // namespace engine
