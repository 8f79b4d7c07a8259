// A picture in main memory. Needs no run, so any thread may decode one.
#pragma once

#include "engine/core/geometry.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class Bitmap {
public:
    // Takes the surface over.
    explicit Bitmap(SDL_Surface* surface);

    // The pixels run row by row from the top left.
    static Bitmap of(int width, std::span<const Color> pixels);
    // From the content of a PNG or JPEG file; throws DataError for anything else.
    static Bitmap decode(std::string_view content);
    // Reads no further than the header.
    static Size measure(std::string_view content);

    Size size() const;
    // True when its format has no transparency.
    bool opaque() const;
    // Counted from the top left, as in a picture file.
    Color pixel(int x, int y) const;
    bool save_png(const std::string& file) const;

    SDL_Surface* surface() const { return surface_.get(); }

private:
    std::shared_ptr<SDL_Surface> surface_;
};

} // namespace engine
