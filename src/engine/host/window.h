// A desktop window that shows the design-sized screen in proportion.
#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Bitmap;

// The largest centred box of the screen's proportions within an area.
Rect fit_screen_in(Size area);

class Window {
public:
    struct Options {
        std::string title;
        // Otherwise it has the design size even on a smaller display.
        bool fit_display = true;
        bool vsync = true;
    };

    // Hidden until its renderer shows it. Throws std::runtime_error when there is no display.
    static Window open(const Options& options);
    // Needs no display.
    static Window off_screen();

    void show();
    void set_icon(const Bitmap& icon);

    // From window coordinates to design units.
    Vec2 to_screen(int x, int y) const;

    SDL_Window* handle() const { return handle_.get(); }
    std::uint32_t renderer_flags() const { return renderer_flags_; }

private:
    Window(SDL_Window* handle, std::uint32_t renderer_flags);

    std::shared_ptr<SDL_Window> handle_;
    std::uint32_t renderer_flags_;
};

} // namespace engine
