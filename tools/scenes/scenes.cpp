/*
 * Ties the name typed on the command line to the function that opens a scene, in one table that
 * serves both the lookup and the list of names.
 */
#include "scenes/scenes.h"

namespace bw {

std::span<const DeveloperScene> developer_scenes()
{
    // Static, because the returned span only refers to the entries and callers keep using it. A
    // scene missing here can't be opened by name, even if scenes.h declares its function.
    static const std::vector<DeveloperScene> scenes{
        {"alt-dialogs", open_alt_dialogs}, //
        {"alt-map", open_alt_map},         //
        {"armature", open_armature},       //
        {"bluetooth", open_bluetooth},     //
        {"carousel", open_carousel},       //
        {"endless", open_endless},         //
        {"grids", open_grids},             //
        {"layout", open_layout},           //
        {"level", open_level},             //
        {"list-items", open_list_items},   //
        {"map", open_map},                 //
        {"panels", open_panels},           //
        {"payments", open_payments},       //
        {"physics", open_physics},         //
        {"rpctest", open_rpctest},         //
        {"update", open_update},           //
        {"walkers", open_walkers},         //
    };
    return scenes;
}

} // namespace bw
