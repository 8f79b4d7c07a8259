// The update screen. With a server as argument, OK updates from it; without one the bar fills for show.
#include "app/updater/game_updater.h"
#include "app/updater/update_ui.h"
#include "engine/core/run_state.h"
#include "scenes/scenes.h"
#include "shell/settings.h"
#include "shell/timer.h"

namespace bw {
namespace {

// Fills the bar in five seconds, with no server.
struct Rehearsal {
    void start()
    {
        constexpr double seconds_for_each_per_cent = 0.05;
        percent = 0;
        clock.stop();
        clock.start(seconds_for_each_per_cent, [this](double) {
            updateUI::Updata(++percent);
            if (percent == 100)
                clock.stop();
        });
    }

    int percent = 0;
    timer clock;
};

} // namespace

void open_update(const SceneArguments& arguments)
{
    updateUI::show();
    if (arguments.empty()) {
        const auto rehearse = [] { engine::run_state<Rehearsal>().start(); };
        updateUI::setok_fun(rehearse);
        rehearse();
    } else {
        settings().update_host = arguments.front();
        updateUI::setok_fun([] { asset_updater().update(); });
    }
}

} // namespace bw
