// Shares textures by asset path, and lets go of those that nothing uses.
#pragma once

#include "engine/render/decoders.h"
#include "engine/render/texture.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class TextureCache {
public:
    TextureCache();

    // Null, with a reported problem, when the file is missing or is no picture.
    TexturePtr load(const std::string& path);

    // Enters a picture that was decoded elsewhere, unless its path is known already.
    TexturePtr add(const std::string& path, Bitmap bitmap);

    bool contains(const std::string& path) const { return by_path_.contains(path); }
    void drop_unused();

    // Uploads what was loaded since the last frame, once its decoding has ended.
    void finish_loads(Renderer& renderer);

private:
    std::unordered_map<std::string, TexturePtr> by_path_;
    std::vector<std::weak_ptr<Texture>> decoding_;
    // Last, so that what is being decoded is finished before the textures go.
    Decoders decoders_;
};

TextureCache& textures();

} // namespace engine
