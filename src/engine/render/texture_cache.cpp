#include "engine/render/texture_cache.h"

#include "engine/render/renderer.h"
#include "engine/storage/asset.h"

#include <malloc.h>

namespace engine {
namespace {

// A picture's pixels are large blocks, which the allocator keeps once they are freed, holes between live blocks
// included, and so do the arenas of the threads that decoded them. Where the pixels are the graphics driver's, nothing
// else would give those pages back. About a millisecond, when a screen has been built or a window closed.
void return_freed_pages()
{
    malloc_trim(0);
}

// Above it, the allocator maps each block by itself and unmaps it when it is freed. Left to itself it raises this
// to the size of each mapped block that is freed, so that the pixels of later pictures, and the graphics driver's
// copies of them, come from its heap instead, where the holes that they leave between smaller blocks stay with the
// process and add up from level to level.
constexpr int own_mapping_above = 256 * 1024;

} // namespace

TextureCache::TextureCache()
{
    mallopt(M_MMAP_THRESHOLD, own_mapping_above);
}

TexturePtr TextureCache::load(const std::string& path)
{
    if (const auto known = by_path_.find(path); known != by_path_.end())
        return known->second;
    const auto texture =
        load_asset(path, [&](const std::string& content) { return std::make_shared<Texture>(path, content); });
    if (!texture)
        return nullptr;
    // On screen, a picture that was loaded ahead must not cost a frame when it first shows, so it is ready by the next
    // frame. Meanwhile the pictures of a whole screen decode at once.
    if (renderer().on_screen()) {
        (*texture)->decode_ahead(decoders_);
        decoding_.push_back(*texture);
    }
    return by_path_[path] = *texture;
}

TexturePtr TextureCache::add(const std::string& path, Bitmap bitmap)
{
    return by_path_.try_emplace(path, std::make_shared<Texture>(path, std::move(bitmap))).first->second;
}

void TextureCache::finish_loads(Renderer& renderer)
{
    if (decoding_.empty())
        return;
    for (const std::weak_ptr<Texture>& loaded : decoding_) {
        if (const TexturePtr texture = loaded.lock())
            texture->uploaded(renderer);
    }
    decoding_.clear();
    return_freed_pages();
}

void TextureCache::drop_unused()
{
    if (std::erase_if(by_path_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0)
        return_freed_pages();
}

} // namespace engine
