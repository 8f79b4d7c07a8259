// A rectangle of a texture: what a sprite, a button face or one frame of an animation shows.
#pragma once

#include "engine/core/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <string>

namespace engine {

// The borders of a nine-slice picture, which keep their size while the middle stretches.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

// It is empty, and draws nothing, when its file could not be loaded.
struct Picture {
    Picture() = default;
    explicit Picture(const std::string& path);
    explicit Picture(TexturePtr whole);
    Picture(TexturePtr sheet, const Rect& part);

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return source.size(); }
    std::string path() const { return texture ? texture->path() : ""; }

    void draw(Renderer& renderer, const Rect& target, const DrawState& state, Blend blend = Blend::normal) const;
    // The borders shrink in proportion where the target is too small for them.
    void draw_sliced(Renderer& renderer, const Rect& target, const Insets& insets, const DrawState& state) const;

    TexturePtr texture;
    // In pixels from the texture's top left.
    Rect source;
};

} // namespace engine
