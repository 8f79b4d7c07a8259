// An installed typeface at one size, as a source of glyph outlines.
#pragma once

#include "bake/canvas.h"

#include <optional>
#include <string>

namespace bw::bake {

class Job;

// Copies the installed typeface that the source names, for the game to set text in while it runs.
void copy_typeface(Job& job);

class Typeface {
public:
    // `pattern` is a Fontconfig name, as "Dosis:style=ExtraBold". Throws if no such typeface is installed.
    Typeface(const std::string& pattern, double size);

    // Nothing if the typeface lacks the character.
    std::optional<cairo_text_extents_t> measure(char32_t character) const;
    // Adds the character's outline to the path, with the pen at the origin.
    void trace(cairo_t* context, char32_t character) const;

private:
    cairo_glyph_t glyph_for(char32_t character) const;

    Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> font_;
};

} // namespace bw::bake
