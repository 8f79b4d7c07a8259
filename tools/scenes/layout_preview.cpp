// Shows a layout file without its dialog: the file's path, then any of its animations to play.
#include "engine/scene/color_layer.h"
#include "scenes/scenes.h"
#include "shell/layer_manager.h"
#include "ui/widget_names.h"

namespace bw {
namespace {

constexpr Color sky{150, 200, 245};
constexpr const char* sampler = "scripts/style_sampler.json";

} // namespace

void open_layout(const SceneArguments& arguments)
{
    LayerManager::get_layer_terrain()->add<engine::ColorLayer>(sky);
    const LayoutPtr layout = Layout::load(arguments.empty() ? sampler : arguments.front());
    LayerManager::get_layer_ui()->add_child(layout);
    for (std::size_t index = 1; index < arguments.size(); ++index)
        layout->play(arguments[index]);
}

} // namespace bw
