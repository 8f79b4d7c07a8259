#include "scenes/scenes.h"

namespace bw {

std::span<const DeveloperScene> developer_scenes()
{
    static const std::vector<DeveloperScene> scenes{};
    return scenes;
}

} // namespace bw
