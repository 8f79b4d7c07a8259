// The bare program that the game is measured against: a plain SDL window that shows one empty frame, and then draws
// the level's background and a field of 126 bubbles 60 times, each once the one before has been drawn, as the game's
// driver does. Then it waits until its standard input ends.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr int width = 640;
constexpr int height = 1136;
constexpr int sprite_count = 126;
constexpr int colours = 7;
constexpr int frames = 60;

SDL_FRect place_of(int sprite)
{
    constexpr float side = 68;
    const int row = sprite / 9;
    const float x = 37.5f + 33.5f * static_cast<float>(row % 2) + 67.f * static_cast<float>(sprite % 9);
    const float y = 36.f + 57.f * static_cast<float>(row);
    return {x - side / 2, y - side / 2, side, side};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bubblewick-bare ASSET_DIR\n");
        return 2;
    }
    const std::string assets = argv[1];
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bubblewick-bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bubblewick-bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    SDL_Texture* background = IMG_LoadTexture(renderer, (assets + "/CUI/images/battleBg.jpg").c_str());
    std::array<SDL_Texture*, colours> bubbles{};
    for (int colour = 0; colour < colours; ++colour) {
        const std::string path = assets + "/CUI/images/" + std::to_string(colour + 1) + ".png";
        bubbles[colour] = IMG_LoadTexture(renderer, path.c_str());
    }
    if (!background || !bubbles.back()) {
        std::fprintf(stderr, "bubblewick-bare: %s\n", SDL_GetError());
        return 1;
    }
    for (int frame = 0; frame < frames; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int sprite = 0; sprite < sprite_count; ++sprite) {
            const SDL_FRect place = place_of(sprite);
            SDL_RenderCopyF(renderer, bubbles[sprite % colours], nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }
    std::puts("drawn");
    std::fflush(stdout);
    while (std::getchar() != EOF)
        continue;
    SDL_Quit();
}
