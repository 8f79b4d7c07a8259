#include "scenes/scenes.h"

namespace bw {

std::span<const DeveloperScene> developer_scenes()
{
    static const std::vector<DeveloperScene> scenes{
        {"layout", open_layout},     //
        {"payments", open_payments}, //
        {"update", open_update},     //
    };
    return scenes;
}

} // namespace bw
