// A source of glyphs: a baked bitmap font, or the game's typefaces at one size.
#pragma once

#include "engine/render/picture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

struct Glyph {
    Picture picture;
    // From the pen at the top of the line to the picture's top left, with y downwards.
    Vec2 offset{0, 0};
    float advance = 0;
};

class Font {
public:
    // A BMFont text file. One that is missing or malformed is reported and has no glyphs.
    static std::shared_ptr<Font> bitmap(const std::string& path);
    // White glyphs from fonts/latin.ttf and, for what that lacks, fonts/chinese.ttf.
    static std::shared_ptr<Font> system(float size);

    virtual ~Font() = default;

    const std::string& name() const { return name_; }
    float line_height() const { return line_height_; }
    // A character that the font lacks is reported once and takes no room.
    const Glyph& glyph(char32_t character);

protected:
    explicit Font(std::string name) : name_(std::move(name)) {}

    // Asked for a character that is not among the glyphs yet.
    virtual std::optional<Glyph> make_glyph(char32_t) { return std::nullopt; }

    float line_height_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;

private:
    std::string name_;
};

using FontPtr = std::shared_ptr<Font>;

} // namespace engine
