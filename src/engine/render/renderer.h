// Draws pictures and shapes into a frame of the design size, for a window or off screen.
#pragma once

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;
class Window;

// What a node inherits from those above it.
struct DrawState {
    Affine transform;
    Color color;
};

enum class Blend { normal, additive };

struct Vertex {
    Vec2 position;
    // From (0, 0) at the texture's top left to (1, 1).
    Vec2 texture_point{0, 0};
    Color color;
};

class Renderer {
public:
    // Without a window, nothing is set up until something is drawn.
    explicit Renderer(Window* window);

    bool on_screen() const { return window_ != nullptr; }

    void begin_frame();
    // Shows the frame in the window, as large as fits.
    void present();
    // Until the device has drawn all that it was given. A device may otherwise take frames faster than it draws them,
    // and keep what each needs meanwhile.
    void wait_until_drawn();
    // The frame drawn last, before it is presented.
    Bitmap capture();

    // `source` is in pixels from the texture's top left; `target` is in the space of the state's transform.
    void draw_picture(Texture& texture, const Rect& source, const Rect& target, const DrawState& state,
                      Blend blend = Blend::normal);
    // Three vertices to a triangle; the texture may be null.
    void draw_triangles(Texture* texture, std::span<const Vertex> vertices, const DrawState& state,
                        Blend blend = Blend::normal);
    void fill(const Rect& target, Color color, const DrawState& state);

    // Lets `draw` draw on a clear sheet instead of the frame, and gives its pixels from the top left, each multiplied
    // by its opacity.
    std::vector<Color> draw_apart(int width, int height, const std::function<void(const DrawState&)>& draw);

    // Narrows drawing to a box on the screen until the matching pop.
    void push_clip(const Rect& box);
    void pop_clip();
    const Rect& visible_box() const { return clips_.back(); }

    // Throws DataError when the device refuses the picture.
    std::shared_ptr<SDL_Texture> upload(const Bitmap& bitmap);

    SDL_Renderer* device() { return device_ ? device_.get() : open_device(); }

private:
    SDL_Renderer* open_device();
    std::shared_ptr<SDL_Texture> own(SDL_Texture* texture) const;
    bool frame_fills_window();
    void apply_clip();

    Window* window_;
    std::shared_ptr<SDL_Renderer> device_;
    std::shared_ptr<SDL_Texture> frame_;
    std::vector<Rect> clips_{Rect::of(screen_size)};
};

Renderer& renderer();

} // namespace engine
