// A picture that can be drawn. It is decoded and uploaded no sooner than needed, so a run that never draws stays cheap.
#pragma once

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

struct SDL_Texture;

namespace engine {

class Decoders;
class Renderer;

class Texture {
public:
    // From the content of a picture file; throws DataError when its header is not one.
    Texture(std::string path, std::string content);
    Texture(std::string path, Bitmap bitmap);

    const std::string& path() const { return path_; }
    Size size() const { return size_; }
    // Known once it is uploaded.
    bool opaque() const { return opaque_; }

    // Null when the picture cannot be decoded, which is reported once.
    SDL_Texture* uploaded(Renderer& renderer) { return handle_ ? handle_.get() : upload(renderer); }
    // Decodes on one of the threads, so that the pictures of a screen decode side by side; the upload waits for it.
    void decode_ahead(Decoders& decoders);

private:
    SDL_Texture* upload(Renderer& renderer);

    std::string path_;
    Size size_;
    bool opaque_ = false;
    std::string content_;
    std::future<Bitmap> decoding_;
    std::optional<Bitmap> bitmap_;
    std::shared_ptr<SDL_Texture> handle_;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
