#include "scenes/scenes.h"

namespace bw {

std::span<const DeveloperScene> developer_scenes()
{
    static const std::vector<DeveloperScene> scenes{
        {"endless", open_endless},   //
        {"layout", open_layout},     //
        {"level", open_level},       //
        {"payments", open_payments}, //
        {"rpctest", open_rpctest},   //
        {"update", open_update},     //
    };
    return scenes;
}

} // namespace bw
