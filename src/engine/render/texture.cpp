/*
 * Turns file content or a ready bitmap into a device texture, by steps that each use up their
 * input: content gives a future or a bitmap, and the bitmap gives the handle. A failed step
 * therefore leaves nothing to try again, and later calls return null without a second report.
 */
#include "engine/render/texture.h"

#include "engine/core/fault.h"
#include "engine/render/decoders.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_error.h"

#include <utility>

namespace engine {

// The size is declared before the content, so it is measured before the move.
Texture::Texture(std::string path, std::string content)
    : path_(std::move(path)), size_(Bitmap::measure(content)), content_(std::move(content))
{
}

Texture::Texture(std::string path, Bitmap bitmap)
    : path_(std::move(path)), size_(bitmap.size()), bitmap_(std::move(bitmap))
{
}

void Texture::decode_ahead(Decoders& decoders)
{
    if (!content_.empty() && !decoding_.valid())
        decoding_ = decoders.decode(std::exchange(content_, {}));
}

SDL_Texture* Texture::upload(Renderer& renderer)
{
    try {
        if (decoding_.valid())
            bitmap_ = decoding_.get();
        else if (!content_.empty())
            bitmap_ = Bitmap::decode(std::exchange(content_, {}));
        if (bitmap_) {
            opaque_ = bitmap_->opaque();
            handle_ = renderer.upload(*std::exchange(bitmap_, std::nullopt));
        }
    } catch (const DataError& error) {
        report_problem(path_, error.what());
    }
    return handle_.get();
}

} // namespace engine
