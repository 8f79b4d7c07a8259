// A panel that drives the payment gateway by hand. The answers go to the log.
#include "engine/scene/color_layer.h"
#include "payment/sdk_mgr.h"
#include "scenes/scenes.h"
#include "shell/layer_manager.h"
#include "ui/widget_names.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr Color veil{0, 0, 0, 100};

struct sdk_test {
    static void star(Node& root)
    {
        root.add<engine::ColorLayer>(veil);
        const LayoutPtr panel = Layout::load("scripts/SDK_test.json");
        root.add_child(panel);
        // The panel's further buttons do nothing.
        const Callback requests[] = {
            [] { SdkMgr::pay("exit", SdkMgr::log_answer); },
            [] { SdkMgr::pay("1", SdkMgr::log_answer); },
            [] { SdkMgr::stat("activate"); },
            [] { SdkMgr::ads(); },
            [] { SdkMgr::share(SdkMgr::log_answer); },
        };
        for (int number = 1; const Callback& request : requests)
            panel->get<Button>(fmt::format("Button_{}", number++))->on_tap(request);
    }
};

} // namespace

void open_payments(const SceneArguments&)
{
    sdk_test::star(*LayerManager::get_layer_ui());
}

} // namespace bw
