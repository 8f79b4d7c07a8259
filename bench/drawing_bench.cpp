// What the scene graph adds to the cost of drawing a background and a field of bubbles.
#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"
#include "engine/storage/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>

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

// Reading a pixel back waits until the frame has really been drawn.
template <class Draw>
double seconds_to_draw(SDL_Renderer* device, Draw draw)
{
    const auto start = std::chrono::steady_clock::now();
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void scene_graph_against_bare(benchmark::State& state)
{
    const bw::Driver game({.start = {.show_splash = false}, .log = [](std::string_view) {}});
    engine::Node& scene = *engine::runtime().scene();
    scene.add<engine::Sprite>(background)->set_position(engine::screen_centre);
    for (int sprite = 0; sprite < sprite_count; ++sprite)
        scene.add<engine::Sprite>(picture_of(sprite))->set_position(centre_of(sprite));
    engine::runtime().draw();

    SDL_Renderer* device = engine::renderer().device();
    const auto load = [&](const std::string& path) {
        return IMG_LoadTexture(device, engine::files().find(path)->c_str());
    };
    SDL_Texture* bare_background = load(background);
    SDL_Texture* bare_bubbles[colours];
    for (int colour = 0; colour < colours; ++colour)
        bare_bubbles[colour] = load(picture_of(colour));
    const auto draw_bare = [&] {
        SDL_RenderClear(device);
        SDL_RenderCopy(device, bare_background, nullptr, nullptr);
        for (int sprite = 0; sprite < sprite_count; ++sprite) {
            const engine::Vec2 centre = centre_of(sprite);
            const SDL_FRect target{centre.x - 34, engine::screen_size.height - centre.y - 34, 68, 68};
            SDL_RenderCopyF(device, bare_bubbles[sprite % colours], nullptr, &target);
        }
    };

    double bare = 0;
    double ours = 0;
    for (auto _ : state) {
        bare += seconds_to_draw(device, draw_bare);
        ours += seconds_to_draw(device, [] { engine::runtime().draw(); });
    }
    state.counters["bare_ms"] = 1000 * bare / state.iterations();
    state.counters["times_bare"] = ours / bare;
    state.SetLabel("goal: at most 1.25");
}
BENCHMARK(scene_graph_against_bare)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
