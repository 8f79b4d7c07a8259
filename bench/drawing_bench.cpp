// What the scene graph adds to the cost of drawing a background and a field of bubbles, and what a whole frame of a
// busy level costs against drawing just those.
#include "battle/bubbles/ballgun.h"
#include "battle/scenes/battle_scene.h"
#include "bench/busy_level.h"
#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"
#include "engine/storage/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

constexpr int sprite_count = 126;
constexpr int colours = 7;
const std::string background = "CUI/images/battleBg.jpg";

std::string picture_of(int sprite)
{
    return fmt::format("CUI/images/{}.png", 1 + sprite % colours);
}

engine::Vec2 centre_of(int sprite)
{
    const int row = sprite / 9;
    return {37.5f + 33.5f * (row % 2) + 67 * (sprite % 9), 1100.f - 57 * row};
}

// Until the frame has really been drawn.
template <class Draw>
double seconds_to_draw(Draw draw)
{
    const auto start = std::chrono::steady_clock::now();
    draw();
    engine::renderer().wait_until_drawn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same picture drawn straight with SDL.
class BarePicture {
public:
    BarePicture()
    {
        const auto load = [&](const std::string& path) {
            return IMG_LoadTexture(device_, engine::files().find(path)->c_str());
        };
        background_ = load(background);
        for (int colour = 0; colour < colours; ++colour)
            bubbles_[colour] = load(picture_of(colour));
    }
    ~BarePicture()
    {
        SDL_DestroyTexture(background_);
        for (SDL_Texture* bubble : bubbles_)
            SDL_DestroyTexture(bubble);
    }
    BarePicture(const BarePicture&) = delete;
    BarePicture& operator=(const BarePicture&) = delete;

    void draw() const
    {
        SDL_SetRenderTarget(device_, nullptr);
        SDL_RenderClear(device_);
        SDL_RenderCopy(device_, background_, nullptr, nullptr);
        for (int sprite = 0; sprite < sprite_count; ++sprite) {
            const engine::Vec2 centre = centre_of(sprite);
            const SDL_FRect target{centre.x - 34, engine::screen_size.height - centre.y - 34, 68, 68};
            SDL_RenderCopyF(device_, bubbles_[sprite % colours], nullptr, &target);
        }
    }

private:
    SDL_Renderer* device_ = engine::renderer().device();
    SDL_Texture* background_ = nullptr;
    SDL_Texture* bubbles_[colours] = {};
};

void scene_graph_against_bare(benchmark::State& state)
{
    const bw::Driver game({.start = {.show_splash = false}, .log = [](std::string_view) {}});
    engine::Node& scene = *engine::runtime().scene();
    scene.add<engine::Sprite>(background)->set_position(engine::screen_centre);
    for (int sprite = 0; sprite < sprite_count; ++sprite)
        scene.add<engine::Sprite>(picture_of(sprite))->set_position(centre_of(sprite));
    engine::runtime().draw();
    const BarePicture bare_picture;

    double bare = 0;
    double ours = 0;
    for (auto _ : state) {
        bare += seconds_to_draw([&] { bare_picture.draw(); });
        ours += seconds_to_draw([] { engine::runtime().draw(); });
    }
    state.counters["bare_ms"] = 1000 * bare / state.iterations();
    state.counters["times_bare"] = ours / bare;
    state.SetLabel("goal: at most 1.25");
}
BENCHMARK(scene_graph_against_bare)->Iterations(300)->Unit(benchmark::kMillisecond);

// A whole frame as the frame loop makes it: a step under fire, the drawing and the present, in a window of the design
// size where there is a display, so that both draw the same pixels. The bare frame draws the background and 126
// bubbles and presents them.
void busy_frame_against_bare(benchmark::State& state)
{
    std::optional<engine::Window> window;
    if (std::getenv("DISPLAY"))
        window = engine::Window::open({.title = "Bubblewick", .fit_display = false, .vsync = false});
    constexpr int level_id = 50;
    bw::Driver game(
        {.start = {.show_splash = false}, .log = [](std::string_view) {}, .window = window ? &*window : nullptr});
    game.level(bench::busy_level(level_id));
    game.enter(level_id);
    const bw::ballgun& gun = bw::BattleManager::battle()->gun();
    while (!gun.ready())
        game.step(1, true);
    SDL_Renderer* device = engine::renderer().device();
    const BarePicture bare_picture;
    engine::Random aim(1);

    double bare = 0;
    double ours = 0;
    for (auto _ : state) {
        bare += seconds_to_draw([&] {
            bare_picture.draw();
            SDL_RenderPresent(device);
        });
        ours += seconds_to_draw([&] {
            if (gun.ready() && gun.get_canshoot())
                game.tap({aim.between(120, 520), 600});
            game.step(1, true);
        });
    }
    state.counters["bare_ms"] = 1000 * bare / state.iterations();
    state.counters["frame_ms"] = 1000 * ours / state.iterations();
    state.counters["times_bare"] = ours / bare;
    state.SetLabel(std::string(window ? "in a window" : "off screen") + "; goal: times_bare at most 2");
}
BENCHMARK(busy_frame_against_bare)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
