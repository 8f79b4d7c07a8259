/*
 * Draws pictures and triangles through an SDL renderer, on a window or a hidden one. A frame runs
 * from begin_frame to present: it goes straight to a window of exactly the screen's size, and
 * otherwise to a texture that present scales into place. Callers give points with y upwards, which
 * are flipped on their way to the device. Upright pictures are copied as rectangles; turned,
 * skewed or mirrored ones join the triangles, which are cut to the visible box first. The entries
 * of clips_ are nested, and SDL's clip has to be set again when they change.
 */
#include "engine/render/renderer.h"

#include "engine/core/fault.h"
#include "engine/host/window.h"
#include "engine/render/texture.h"
#include "engine/storage/data_error.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int frame_width = static_cast<int>(screen_size.width);
constexpr int frame_height = static_cast<int>(screen_size.height);
constexpr Color backdrop{46, 34, 64};

SDL_BlendMode blend_mode(Blend blend)
{
    return blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The device counts y downwards.
SDL_FRect device_rect(const Rect& box)
{
    // A device rectangle starts at its top edge: on a screen 600 high, a box from y 100 to 150
    // starts at 450.
    return {box.x, screen_size.height - box.top(), box.width, box.height};
}

SDL_Rect whole_pixels(const SDL_FRect& rect)
{
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    // Rounds the edges and not the size, so that neighbours still meet. From 0.4 with a width of
    // 1.2 the pixels run from 0 to 2, and a neighbour that starts at 1.6 starts at 2 as well.
    return {left, top, nearest(rect.x + rect.w) - left, nearest(rect.y + rect.h) - top};
}

// True for a transform that only moves and scales, without mirroring. A rectangle's bounds are
// then the rectangle itself, which draw_picture relies on.
bool is_upright(const Affine& transform)
{
    return transform.x_axis.y == 0 && transform.y_axis.x == 0 && transform.x_axis.x > 0 && transform.y_axis.y > 0;
}

// Two triangles that show `part` of a texture, given in fractions of it, on `target`.
std::array<Vertex, 6> quad(const Rect& target, const Rect& part, Color color)
{
    // Texture fractions count downwards from the top, so the bottom corners take the larger one.
    const Vertex bottom_left{{target.x, target.y}, {part.x, part.y + part.height}, color};
    const Vertex bottom_right{{target.right(), target.y}, {part.right(), part.y + part.height}, color};
    const Vertex top_left{{target.x, target.top()}, {part.x, part.y}, color};
    const Vertex top_right{{target.right(), target.top()}, {part.right(), part.y}, color};
    return {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left};
}

SDL_Vertex between(const SDL_Vertex& from, const SDL_Vertex& to, float share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    const auto mix_byte = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(mix(a, b))); };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            {mix_byte(from.color.r, to.color.r), mix_byte(from.color.g, to.color.g), mix_byte(from.color.b, to.color.b),
             mix_byte(from.color.a, to.color.a)},
            {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
}

// The part of a convex polygon on the near side of one edge of a box.
void keep_within(std::vector<SDL_Vertex>& polygon, float SDL_FPoint::*axis, float edge, bool below)
{
    const auto inside = [&](const SDL_Vertex& vertex) {
        return below ? vertex.position.*axis <= edge : vertex.position.*axis >= edge;
    };
    std::vector<SDL_Vertex> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const SDL_Vertex& from = polygon[index];
        const SDL_Vertex& to = polygon[(index + 1) % polygon.size()];
        // Walks the sides in turn, keeping each corner inside and adding a point where a side
        // crosses the edge. A triangle with one corner outside so becomes a polygon of four.
        if (inside(from))
            kept.push_back(from);
        // The two ends differ along the axis here, so the division is never by zero. With the edge
        // at 0, a side from -2 to 6 is cut at a share of 0.25.
        if (inside(from) != inside(to))
            kept.push_back(between(from, to, (edge - from.position.*axis) / (to.position.*axis - from.position.*axis)));
    }
    polygon = std::move(kept);
}

// Cuts the triangles to the box, in device units. SDL's software renderer reads far outside its pictures for triangles
// that reach beyond the target, such as a tilted panel that slides in from the side.
void cut_to(std::vector<SDL_Vertex>& triangles, const SDL_FRect& box)
{
    const auto within = [&box](const SDL_Vertex& vertex) {
        return vertex.position.x >= box.x && vertex.position.x <= box.x + box.w && vertex.position.y >= box.y &&
               vertex.position.y <= box.y + box.h;
    };
    // Triangles that all lie inside need no copy.
    if (std::ranges::all_of(triangles, within))
        return;
    std::vector<SDL_Vertex> cut;
    cut.reserve(triangles.size());
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const auto corners = std::span(triangles).subspan(first, 3);
        if (std::ranges::all_of(corners, within)) {
            cut.insert(cut.end(), corners.begin(), corners.end());
            continue;
        }
        std::vector<SDL_Vertex> polygon(corners.begin(), corners.end());
        // Each cut works on what the one before has left, and can add one corner, so a triangle
        // ends with seven at most.
        keep_within(polygon, &SDL_FPoint::x, box.x, false);
        keep_within(polygon, &SDL_FPoint::x, box.x + box.w, true);
        keep_within(polygon, &SDL_FPoint::y, box.y, false);
        keep_within(polygon, &SDL_FPoint::y, box.y + box.h, true);
        // Splits the polygon into a fan about its first corner. Adding to the index, and not
        // subtracting from the size, keeps an empty polygon from wrapping round: a triangle wholly
        // outside adds nothing.
        for (std::size_t corner = 1; corner + 1 < polygon.size(); ++corner)
            cut.insert(cut.end(), {polygon.front(), polygon[corner], polygon[corner + 1]});
    }
    triangles = std::move(cut);
}

void clear(SDL_Renderer* device)
{
    SDL_SetRenderDrawColor(device, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    SDL_RenderClear(device);
}

} // namespace

Renderer::Renderer(Window* window) : window_(window) {}

SDL_Renderer* Renderer::open_device()
{
    const std::shared_ptr<Window> hidden = window_ ? nullptr : std::make_shared<Window>(Window::off_screen());
    // SDL reads these hints as it makes the device and its textures, so they have to be set before
    // either.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* device = window_ ? SDL_CreateRenderer(window_->handle(), -1, window_->renderer_flags())
                                   : SDL_CreateRenderer(hidden->handle(), -1, 0);
    require(device != nullptr, SDL_GetError());
    // The deleter holds the hidden window, which therefore lasts until its device is destroyed.
    device_.reset(device, [hidden](SDL_Renderer* done) { SDL_DestroyRenderer(done); });
    // Not before now: to give it an OpenGL device SDL makes the window anew, which would flash and lose its limits.
    if (window_)
        window_->show();
    return device;
}

// A texture keeps its device alive, so the two can go in either order.
std::shared_ptr<SDL_Texture> Renderer::own(SDL_Texture* texture) const
{
    if (!texture)
        throw DataError(SDL_GetError());
    return {texture, [device = device_](SDL_Texture* done) { SDL_DestroyTexture(done); }};
}

std::shared_ptr<SDL_Texture> Renderer::upload(const Bitmap& bitmap)
{
    return own(SDL_CreateTextureFromSurface(device(), bitmap.surface()));
}

bool Renderer::frame_fills_window()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device(), &width, &height);
    return on_screen() && width == frame_width && height == frame_height;
}

// In a window of any other size the frame is drawn whole and scaled once, which leaves no seams between tiles.
void Renderer::begin_frame()
{
    // While a texture is the target, SDL gives that texture's size as the output size, so the
    // window has to be the target before it is measured.
    SDL_SetRenderTarget(device(), nullptr);
    if (!frame_fills_window()) {
        // Made once and kept, because its size does not depend on the window's.
        if (!frame_) {
            frame_ = own(SDL_CreateTexture(device(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frame_width,
                                           frame_height));
        }
        SDL_SetRenderTarget(device(), frame_.get());
    }
    // Drops any clips still pushed from the frame before, and keeps the one at the bottom.
    clips_.resize(1);
    apply_clip();
    clear(device());
}

void Renderer::present()
{
    // A target is set only when begin_frame chose the texture; otherwise the frame is in the
    // window already.
    if (SDL_GetRenderTarget(device())) {
        SDL_SetRenderTarget(device(), nullptr);
        // Fills the bars that are left beside the picture where the window has other proportions.
        clear(device());
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(device(), &width, &height);
        const Rect box = fit_screen_in({static_cast<float>(width), static_cast<float>(height)});
        const SDL_Rect target = whole_pixels({box.x, box.y, box.width, box.height});
        SDL_RenderCopy(device(), frame_.get(), nullptr, &target);
    }
    SDL_RenderPresent(device());
}

void Renderer::wait_until_drawn()
{
    // Reading a pixel back can only be answered once the device is done.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(device(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// Reads the current target, so it belongs after the drawing and before present, which lets go of
// the frame's texture.
Bitmap Renderer::capture()
{
    Bitmap bitmap(SDL_CreateRGBSurfaceWithFormat(0, frame_width, frame_height, 24, SDL_PIXELFORMAT_RGB24));
    // The surface's own pitch is passed, because SDL may pad its rows.
    SDL_RenderReadPixels(device(), nullptr, SDL_PIXELFORMAT_RGB24, bitmap.surface()->pixels, bitmap.surface()->pitch);
    return bitmap;
}

void Renderer::draw_picture(Texture& texture, const Rect& source, const Rect& target, const DrawState& state,
                            Blend blend)
{
    // Checked before the texture is asked for, so a picture out of sight or fully transparent
    // costs no upload.
    const Rect box = state.transform.bounds_of(target);
    if (state.color.a == 0 || !box.intersects(visible_box()))
        return;
    SDL_Texture* handle = texture.uploaded(*this);
    if (!handle)
        return;
    if (!is_upright(state.transform)) {
        const auto [width, height] = texture.size();
        // From pixels to fractions: in a texture 256 wide, a part at 64 with a width of 64 becomes
        // 0.25 and 0.25.
        const Rect part{source.x / width, source.y / height, source.width / width, source.height / height};
        draw_triangles(&texture, quad(target, part, {}), state, blend);
        return;
    }
    // Where each pixel replaces what is under it, blending would give the same result for more
    // work.
    const bool covers = texture.opaque() && state.color.a == 255 && blend == Blend::normal;
    // SDL keeps the mode and the tint with the texture, which other draws share, so they are set
    // for each draw.
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : blend_mode(blend));
    SDL_SetTextureColorMod(handle, state.color.r, state.color.g, state.color.b);
    SDL_SetTextureAlphaMod(handle, state.color.a);
    // SDL_RenderCopyF takes its source in whole pixels only, while the target keeps its fractions.
    const SDL_Rect from = whole_pixels({source.x, source.y, source.width, source.height});
    const SDL_FRect to = device_rect(box);
    SDL_RenderCopyF(device(), handle, &from, &to);
}

void Renderer::draw_triangles(Texture* texture, std::span<const Vertex> vertices, const DrawState& state, Blend blend)
{
    SDL_Texture* handle = texture ? texture->uploaded(*this) : nullptr;
    // A null texture asks for plain colour, but a texture without a handle has nothing to show.
    if (vertices.empty() || (texture && !handle))
        return;
    std::vector<SDL_Vertex> placed;
    placed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        const Vec2 point = state.transform.apply(vertex.position);
        const Color color = vertex.color * state.color;
        placed.push_back({{point.x, screen_size.height - point.y},
                          {color.r, color.g, color.b, color.a},
                          {vertex.texture_point.x, vertex.texture_point.y}});
    }
    // The points are in device units by now, so the box has to be flipped as well.
    cut_to(placed, device_rect(visible_box()));
    if (placed.empty())
        return;
    // Without a texture, SDL_RenderGeometry blends by the mode set for drawing on the device.
    if (handle)
        SDL_SetTextureBlendMode(handle, blend_mode(blend));
    else
        SDL_SetRenderDrawBlendMode(device(), blend_mode(blend));
    SDL_RenderGeometry(device(), handle, placed.data(), static_cast<int>(placed.size()), nullptr, 0);
}

void Renderer::fill(const Rect& target, Color color, const DrawState& state)
{
    if ((color * state.color).a != 0)
        draw_triangles(nullptr, quad(target, {}, color), state);
}

std::vector<Color> Renderer::draw_apart(int width, int height, const std::function<void(const DrawState&)>& draw)
{
    // Transparent from the start, which is also the answer when no texture can be made. That case
    // is tested before own, which would throw.
    std::vector<Color> pixels(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0});
    SDL_Texture* made = SDL_CreateTexture(device(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made)
        return pixels;
    const auto sheet = own(made);
    // Kept to be put back at the end, so this can be called in the middle of a frame.
    SDL_Texture* frame = SDL_GetRenderTarget(device());
    SDL_SetRenderTarget(device(), sheet.get());
    SDL_SetRenderDrawColor(device(), 0, 0, 0, 0);
    SDL_RenderClear(device());

    // The sheet takes the place of the screen's top left corner.
    const Rect box{0, screen_size.height - static_cast<float>(height), static_cast<float>(width),
                   static_cast<float>(height)};
    // The clips of the frame are set aside whole, since they have no meaning on the sheet. For a
    // height of 50 the box is the top 50 units of the screen, which the flip puts at device rows 0
    // to 50.
    std::vector<Rect> frame_clips = std::exchange(clips_, {box});
    guarded([&] { draw({Affine::placing({box.x, box.y})}); });
    // The read takes the current target, so it must come before the frame's is put back. Rows are
    // packed without padding, as the vector expects.
    SDL_RenderReadPixels(device(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         width * static_cast<int>(sizeof(Color)));

    SDL_SetRenderTarget(device(), frame);
    clips_ = std::move(frame_clips);
    apply_clip();
    return pixels;
}

void Renderer::push_clip(const Rect& box)
{
    // Cut by the box already in force, so a nested clip can shrink the visible part but not widen
    // it.
    clips_.push_back(visible_box().intersection(box));
    apply_clip();
}

void Renderer::pop_clip()
{
    // Each call must match an earlier push_clip; the entry at the bottom has to stay.
    clips_.pop_back();
    apply_clip();
}

void Renderer::apply_clip()
{
    const SDL_Rect clip = whole_pixels(device_rect(visible_box()));
    // With just the bottom entry left nothing needs clipping, and a null rectangle turns SDL's
    // clip off.
    SDL_RenderSetClipRect(device(), clips_.size() > 1 ? &clip : nullptr);
}

} // namespace engine
