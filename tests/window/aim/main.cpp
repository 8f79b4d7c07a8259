// Looks at the game's window as a player would, and says where to click next: the autoplayer's aim, taken from the
// pixels alone. For the real window's journey, which must use real mouse events on a game that it cannot ask.
//
//   window_aim WINDOW_ID    waits for the battle to settle, then prints "shoot X Y", "swap",
//                           "dialog" under a dialog, or "wait"
//   window_aim WINDOW_ID X Y    prints the colour of the button at that point: green, amber, blue or none,
//                               or moving
//   window_aim --png FILE   the same as the first, at once, for a picture of the screen such as the driver's
//                           screenshot; also lists the bubbles seen
//
// Points are design units from the bottom left, as the journey's click takes them.
#include "autoplay/strategy.h"
#include "battle/rules/aim.h"
#include "engine/render/bitmap.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using bw::BallFace;
using bw::BallType;
using bw::Point;
namespace grid = bw::grid;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// A picture of the screen, of any size: the design's 640 by 1136 fill as much of it as fits, in the middle.
class Screen {
public:
    Screen(int width, int height, std::function<Rgb(int, int)> pixel)
        : width_(width), height_(height), pixel_(std::move(pixel)),
          scale_(std::min(width / grid::screen_width, height / grid::screen_height))
    {
    }

    Rgb at(Point point) const
    {
        const int x = static_cast<int>(std::lround(width_ / 2.0 + (point.x - grid::screen_width / 2) * scale_));
        const int y = static_cast<int>(std::lround(height_ / 2.0 - (point.y - grid::screen_height / 2) * scale_));
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? Rgb{} : pixel_(x, y);
    }

    // The median of each channel on a ring that misses the sign in a bubble's middle and its rim.
    Rgb ring(Point centre) const
    {
        constexpr double ring_radius = 23;
        constexpr int samples = 8;
        std::array<int, samples> r{}, g{}, b{};
        for (int sample = 0; sample < samples; ++sample) {
            const double angle = sample * 2 * std::numbers::pi / samples;
            const Rgb colour = at(centre + ring_radius * Point{std::cos(angle), std::sin(angle)});
            r[sample] = colour.r;
            g[sample] = colour.g;
            b[sample] = colour.b;
        }
        const auto median = [](std::array<int, samples>& values) {
            std::ranges::nth_element(values, values.begin() + samples / 2);
            return values[samples / 2];
        };
        return {median(r), median(g), median(b)};
    }

private:
    int width_;
    int height_;
    std::function<Rgb(int, int)> pixel_;
    double scale_;
};

// What a bubble's body is by its hue, which its gloss and its shaded edge keep; and how far it is from the middle of
// that hue's band, in degrees. Grey, white and the pale sky are none.
constexpr int close_enough = 40;

std::pair<BallFace, int> body_of(Rgb colour)
{
    const int most = std::max({colour.r, colour.g, colour.b});
    const int least = std::min({colour.r, colour.g, colour.b});
    const int chroma = most - least;
    if (most < 60 || chroma * 100 < most * 30)
        return {BallFace::empty, close_enough};
    double hue = 0;
    if (most == colour.r)
        hue = 60.0 * (colour.g - colour.b) / chroma;
    else if (most == colour.g)
        hue = 60.0 * (colour.b - colour.r) / chroma + 120;
    else
        hue = 60.0 * (colour.r - colour.g) / chroma + 240;
    hue = std::fmod(hue + 360, 360);
    // Chocolate is an orange too dark for the orange bubble's shade.
    if (hue < 45 && most < 170)
        return {BallFace::blocker, 0};
    // The sky is a paler blue than any bubble.
    if (chroma * 100 < most * 55)
        return {BallFace::empty, close_enough};
    struct Band {
        BallFace face;
        double middle;
        double half_width;
    };
    constexpr std::array<Band, 7> bands{{
        {BallFace::colour_1, 350, 18},
        {BallFace::colour_2, 30, 10},
        {BallFace::colour_3, 49, 8},
        {BallFace::colour_4, 108, 30},
        {BallFace::colour_5, 189, 14},
        {BallFace::colour_6, 226, 14},
        {BallFace::colour_7, 278, 22},
    }};
    for (const Band& band : bands) {
        const double off = std::abs(std::remainder(hue - band.middle, 360.0));
        if (off <= band.half_width)
            return {band.face, static_cast<int>(off * close_enough / band.half_width)};
    }
    return {BallFace::empty, close_enough};
}

// What sits in clear glass shows a warm middle: a pudding, or a gift that gives a booster. Both only wait to be freed.
bool is_in_glass(const Screen& screen, Point centre)
{
    const Rgb middle = screen.at(centre);
    return middle.r > 230 && middle.g > 180 && middle.g < 240 && middle.b < 150;
}

struct Look {
    bw::Sight sight;
    // A dialog dims the screen.
    bool dimmed = false;

    // Over a grid that sinks all the while, two looks agree when they see the same bubbles in the same order.
    bool operator==(const Look& other) const
    {
        return dimmed == other.dimmed && sight.current == other.sight.current && sight.next == other.sight.next &&
               std::ranges::equal(sight.bubbles, other.sight.bubbles, {}, &bw::Sight::Bubble::face,
                                  &bw::Sight::Bubble::face);
    }
};

constexpr double lowest_row = 300;
constexpr double near_edge = 29;
// The bubbles on the lattice whose highest row in sight lies `phase` units below the sight's limit. `shifted` says
// whether that row stands half a bubble to the right.
std::vector<bw::Sight::Bubble> bubbles_at(const Screen& screen, double phase, bool shifted, int& misses)
{
    std::vector<bw::Sight::Bubble> found;
    misses = 0;
    bool shift = shifted;
    for (double y = bw::sight_limit - phase; y > lowest_row; y -= grid::row_spacing, shift = !shift) {
        for (double x = grid::wall_margin + (shift ? grid::radius : 0); x < grid::screen_width - grid::radius / 2;
             x += 2 * grid::radius) {
            const Point centre{x, y};
            const auto [face, off] = body_of(screen.ring(centre));
            if (face != BallFace::empty) {
                found.push_back({centre, face});
                misses += off;
                // Near the top and bottom of the bubble, which the lattice misses by more than a few units.
                for (const double side : {-1.0, 1.0}) {
                    if (body_of(screen.at(centre + Point{0, side * near_edge})).first != face)
                        misses += close_enough;
                }
            } else if (is_in_glass(screen, centre)) {
                found.push_back({centre, BallFace::pudding});
            }
        }
    }
    return found;
}

Look look(const Screen& screen)
{
    // The pause button is bright blue unless a dialog dims the screen.
    constexpr Point pause_button{598, 1092};
    const Rgb pause = screen.at(pause_button);
    Look seen;
    seen.dimmed = pause.b < 200 || pause.g < 150;
    if (seen.dimmed)
        return seen;

    // Tries every height of the lattice, with either parity. Over the few units by which the lattice may miss the
    // middles and still fit, the fit stays at its best; the middle of that stretch is the lattice.
    constexpr double phase_step = 0.5;
    constexpr double near_best = 0.97;
    std::array<std::vector<double>, 2> worths;
    double best_worth = 0;
    for (const bool shifted : {false, true}) {
        for (double phase = 0; phase < grid::row_spacing; phase += phase_step) {
            int misses = 0;
            const double worth =
                static_cast<double>(bubbles_at(screen, phase, shifted, misses).size()) * close_enough - misses;
            worths[shifted].push_back(worth);
            best_worth = std::max(best_worth, worth);
        }
    }
    double best_phase = 0;
    bool best_shifted = false;
    for (const bool shifted : {false, true}) {
        const std::vector<double>& row = worths[shifted];
        const auto top = std::ranges::max_element(row);
        if (*top < best_worth)
            continue;
        auto first = top;
        auto last = top;
        while (first != row.begin() && *(first - 1) >= near_best * best_worth)
            --first;
        while (last + 1 != row.end() && *(last + 1) >= near_best * best_worth)
            ++last;
        best_phase = static_cast<double>((first - row.begin()) + (last - row.begin())) / 2 * phase_step;
        best_shifted = shifted;
    }
    int misses = 0;
    std::vector<bw::Sight::Bubble> best = bubbles_at(screen, best_phase, best_shifted, misses);
    seen.sight.bubbles = std::move(best);
    seen.sight.top_row = bw::sight_limit - best_phase;
    seen.sight.ceiling = false;

    constexpr Point in_hand = bw::launcher_point + Point{10, 25};
    constexpr Point in_basket = bw::launcher_point + Point{-220, 0};
    const auto shot_at = [&](Point place) -> std::optional<bw::Shot> {
        const auto [face, off] = body_of(screen.ring(place));
        if (bw::is_colour(face))
            return bw::Shot{face, BallType::normal};
        return std::nullopt;
    };
    const auto current = shot_at(in_hand);
    const auto next = shot_at(in_basket);
    // Whatever else is in the hand is a booster, fired as if it were a bomb, which suits every one of them well
    // enough. An empty hand only ignores the click, and the intro and the tutorials take it as a tap.
    seen.sight.current = current.value_or(bw::Shot{BallFace::empty, BallType::bomb});
    seen.sight.next = next.value_or(seen.sight.current);
    return seen;
}

std::string decide(const Look& seen)
{
    if (seen.dimmed)
        return "dialog";
    const bw::Move move = bw::choose_move(seen.sight, 0, seen.sight.next.type == BallType::normal);
    if (move.swap)
        return "swap";
    // Clear of the HUD's buttons at every angle, as the autoplayer's own arm is.
    constexpr double arm_length = 280;
    const Point point = bw::launcher_point + bw::step_along(move.angle, arm_length);
    std::ostringstream line;
    line << "shoot " << std::lround(point.x) << ' ' << std::lround(point.y);
    return line.str();
}

Screen of_bitmap(const engine::Bitmap& bitmap)
{
    const engine::Size size = bitmap.size();
    return {static_cast<int>(size.width), static_cast<int>(size.height), [&bitmap](int x, int y) {
                const engine::Color colour = bitmap.pixel(x, y);
                return Rgb{colour.r, colour.g, colour.b};
            }};
}

class WindowPicture {
public:
    WindowPicture(Display* display, Window window)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) == 0)
            throw std::runtime_error("no such window");
        image_ = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image_)
            throw std::runtime_error("the window cannot be read");
    }
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;
    ~WindowPicture() { XDestroyImage(image_); }

    Screen screen() const
    {
        return {image_->width, image_->height, [this](int x, int y) {
                    const unsigned long pixel = XGetPixel(image_, x, y);
                    return Rgb{static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                               static_cast<int>(pixel & 0xff)};
                }};
    }

private:
    XImage* image_ = nullptr;
};

constexpr auto look_pause = std::chrono::milliseconds(120);

// Waits until two looks a moment apart agree, so that no shot is still on its way and no bubble still falls.
std::string settle_and_decide(Window window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("no display");
    constexpr int tries = 12;
    std::optional<Look> before;
    std::string answer = "wait";
    for (int tried = 0; tried < tries; ++tried) {
        Look now = look(WindowPicture(display, window).screen());
        if (before && *before == now) {
            answer = decide(now);
            break;
        }
        before = std::move(now);
        std::this_thread::sleep_for(look_pause);
    }
    XCloseDisplay(display);
    return answer;
}

// The buttons' own colours: green goes on, amber retries, blue is neutral. The cream and wafer of a card are none.
std::string button_colour(Rgb colour)
{
    const int most = std::max({colour.r, colour.g, colour.b});
    const int least = std::min({colour.r, colour.g, colour.b});
    const int chroma = most - least;
    constexpr int least_brightness = 128;
    constexpr int least_saturation = 35;
    if (most < least_brightness || chroma * 100 < most * least_saturation)
        return "none";
    const double hue = most == colour.r   ? std::fmod(60.0 * (colour.g - colour.b) / chroma + 360, 360)
                       : most == colour.g ? 60.0 * (colour.b - colour.r) / chroma + 120
                                          : 60.0 * (colour.r - colour.g) / chroma + 240;
    if (hue >= 20 && hue <= 50)
        return "amber";
    if (hue >= 80 && hue <= 140)
        return "green";
    if (hue >= 185 && hue <= 230)
        return "blue";
    return "none";
}

// "moving" while a dialog may still be on its way: a button crosses a point far quicker than two looks.
std::string colour_at(Window window, Point point)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("no display");
    constexpr int looks = 3;
    std::string colour = button_colour(WindowPicture(display, window).screen().ring(point));
    for (int look = 1; look < looks && colour != "moving"; ++look) {
        std::this_thread::sleep_for(look_pause);
        if (button_colour(WindowPicture(display, window).screen().ring(point)) != colour)
            colour = "moving";
    }
    XCloseDisplay(display);
    return colour;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.size() == 2 && arguments[0] == "--png") {
            std::ifstream file(arguments[1], std::ios::binary);
            const std::string content{std::istreambuf_iterator<char>(file), {}};
            const engine::Bitmap bitmap = engine::Bitmap::decode(content);
            const Look seen = look(of_bitmap(bitmap));
            for (const auto& bubble : seen.sight.bubbles)
                std::cout << "bubble " << bubble.centre.x << ' ' << bubble.centre.y << ' ' << bw::code_of(bubble.face)
                          << '\n';
            std::cout << "hand " << bw::code_of(seen.sight.current.face) << ' ' << bw::code_of(seen.sight.next.face)
                      << '\n'
                      << decide(seen) << '\n';
        } else if (arguments.size() == 3) {
            std::cout << colour_at(std::stoul(arguments[0], nullptr, 0),
                                   {std::stod(arguments[1]), std::stod(arguments[2])})
                      << '\n';
        } else if (arguments.size() == 1) {
            std::cout << settle_and_decide(std::stoul(arguments[0], nullptr, 0)) << '\n';
        } else {
            std::cerr << "usage: window_aim WINDOW_ID [X Y] | --png FILE\n";
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        std::cerr << "window_aim: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
