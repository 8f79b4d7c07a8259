// The loading work of the start-up, and the clean-up of textures on request.
#pragma once

namespace bw {

class ResourceManager {
public:
    static void init_game();

    static void set_resource_dirty();
    // Does nothing unless the resources have been marked dirty.
    static void garbage_collection();
    // Empties the scripts' registry of loaded scene configurations.
    static void purge();
};

} // namespace bw
