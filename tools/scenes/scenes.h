// The developer scenes: parts of the program that can be opened by themselves.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

using SceneArguments = std::vector<std::string>;

struct DeveloperScene {
    std::string_view name;
    // Called after a start-up that showed no window. What the scene must keep belongs in engine::run_state.
    void (*open)(const SceneArguments&);
};

std::span<const DeveloperScene> developer_scenes();

void open_alt_dialogs(const SceneArguments& arguments);
void open_alt_map(const SceneArguments& arguments);
void open_armature(const SceneArguments& arguments);
void open_bluetooth(const SceneArguments& arguments);
void open_carousel(const SceneArguments& arguments);
void open_endless(const SceneArguments& arguments);
void open_grids(const SceneArguments& arguments);
void open_layout(const SceneArguments& arguments);
void open_level(const SceneArguments& arguments);
void open_list_items(const SceneArguments& arguments);
void open_map(const SceneArguments& arguments);
void open_panels(const SceneArguments& arguments);
void open_payments(const SceneArguments& arguments);
void open_physics(const SceneArguments& arguments);
void open_rpctest(const SceneArguments& arguments);
void open_update(const SceneArguments& arguments);
void open_walkers(const SceneArguments& arguments);

} // namespace bw
