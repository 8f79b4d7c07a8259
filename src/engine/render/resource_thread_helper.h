// Reads and decodes pictures on a thread of its own. The game's thread queues the requests and polls for the results.
#pragma once

#include "engine/render/texture.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class ResourceThreadHelper {
public:
    // The one type of resource that it knows.
    static constexpr const char* texture_type = "texture";

    struct Loaded {
        // As in the request.
        int kind;
        std::string type;
        std::string path;
        // It is in the texture cache. Null, with a reported problem, when the load has failed.
        TexturePtr resource;
    };

    ResourceThreadHelper();
    // Waits for the load in hand, and drops the rest.
    ~ResourceThreadHelper();

    // The kind means nothing here; it comes back with the result.
    void addLoadingQueue(int kind, const std::string& type, const std::string& path);
    // Each request is answered once, in order. Nothing while the next is unfinished.
    std::optional<Loaded> getLoadedQueue();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace engine
