/*
 * Opens SDL windows, visible or off screen, and converts between window pixels and design units.
 * Both ways of opening set SDL's hints, start its video subsystem and create a hidden window;
 * show() reveals it later. The Window then owns the SDL window together with one use of the
 * subsystem. The design screen keeps its proportions and is centred in whatever area it gets.
 */
#include "engine/host/window.h"

#include "engine/render/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float share_of_display = 0.92f;
// Gives a minimum of 160 by 284.
constexpr float smallest_scale = 0.25f;

// Takes a string so that SDL's message is copied before the shutdown can change it.
[[noreturn]] void give_up(const std::string& reason)
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + reason);
}

// Left to itself, SDL tries every driver and ends on one that shows nothing. SDL_VIDEODRIVER still overrides this.
const char* desktop_drivers()
{
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

Size first_size()
{
    SDL_Rect usable;
    // With no usable bounds, the design size is the fallback.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return screen_size;
    const Rect fitted = fit_screen_in({usable.w * share_of_display, usable.h * share_of_display});
    // Where it nearly fits anyway, one pixel to the unit is sharpest.
    constexpr float worth_enlarging = 1.25f;
    // A usable height of 1080 leaves 993.6, a scale of about 0.87, so the window shrinks. 1300
    // gives about 1.05 and is held at 1; 1600 gives about 1.3 and is enlarged, provided the width
    // allows it.
    const float scale = fitted.height / screen_size.height;
    return scale >= 1 && scale < worth_enlarging ? screen_size : fitted.size();
}

SDL_Window* create_window(const std::string& title, Size size, Uint32 flags)
{
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window)
        give_up(SDL_GetError());
    return window;
}

} // namespace

Rect fit_screen_in(Size area)
{
    // The smaller ratio makes both sides fit. An area of 1280 by 1136 gives scale 1 and a box of
    // 640 by 1136 with a margin of 320 on either side.
    const float scale = std::min(area.width / screen_size.width, area.height / screen_size.height);
    const Size size{screen_size.width * scale, screen_size.height * scale};
    return {(area.width - size.width) / 2, (area.height - size.height) / 2, size.width, size.height};
}

Window::Window(SDL_Window* handle, std::uint32_t renderer_flags)
    : handle_(handle,
              [](SDL_Window* done) {
                  // The window has to go while the video subsystem is still running.
                  SDL_DestroyWindow(done);
                  SDL_QuitSubSystem(SDL_INIT_VIDEO);
              }),
      renderer_flags_(renderer_flags)
{
}

Window Window::open(const Options& options)
{
    // Hints come before the subsystem starts, since the driver is chosen at that moment.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, desktop_drivers());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        give_up(std::string("no display was found (") + SDL_GetError() + ")");
    SDL_Window* window = create_window(options.title, options.fit_display ? first_size() : screen_size,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // SDL may start text input by itself on a desktop; stopped, so that an input method does not
    // take the keys.
    SDL_StopTextInput();
    return {window, options.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u};
}

// The off-screen driver draws with OpenGL where EGL is installed, so screenshots are filtered as the window is.
Window Window::off_screen()
{
#ifdef __SANITIZE_ADDRESS__
    // The OpenGL driver leaks when it is unloaded, which would hide leaks of our own.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    // Override priority, because a normal hint would lose to SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SIGINT and SIGTERM keep their usual effect instead of becoming quit events, which an
    // off-screen run may not poll.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Reset at once, even after a failure, so that a later open() is not sent off screen as well.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (status != 0)
        give_up(SDL_GetError());
    return {create_window("", screen_size, SDL_WINDOW_HIDDEN), 0};
}

void Window::show()
{
    SDL_SetWindowMinimumSize(handle(), static_cast<int>(screen_size.width * smallest_scale),
                             static_cast<int>(screen_size.height * smallest_scale));
    SDL_ShowWindow(handle());
}

void Window::set_icon(const Bitmap& icon)
{
    SDL_SetWindowIcon(handle(), icon.surface());
}

Vec2 Window::to_screen(int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    const Rect box = fit_screen_in({static_cast<float>(width), static_cast<float>(height)});
    // Window y runs downwards, so box.top() is the lower edge on the display, and subtracting from
    // it flips the axis. In a window of 1280 by 2272 the factor is 0.5, and (640, 0) becomes (320,
    // 1136). Points in the margins give coordinates outside the screen.
    return Vec2{x - box.x, box.top() - y} * (screen_size.height / box.height);
}

} // namespace engine
