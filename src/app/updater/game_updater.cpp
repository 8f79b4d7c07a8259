#include "app/updater/game_updater.h"

#include "app/startup/game_state_manager.h"
#include "app/updater/update_ui.h"
#include "engine/core/run_state.h"
#include "shell/log.h"
#include "shell/settings.h"

namespace bw {
namespace {

void on_error(engine::UpdateError error)
{
    if (error == engine::UpdateError::no_new_version)
        print("no new version");
    else if (error == engine::UpdateError::network)
        print("network error");
}

void on_progress(int percent)
{
    logf("downloading {}%", percent);
    updateUI::Updata(percent);
}

void on_success()
{
    print("downloading ok");
}

struct State {
    engine::AssetUpdater updater{{.package_url = settings().update_host + "/game/testgame/package.zip",
                                  .version_url = settings().update_host + "/game/testgame/version/",
                                  .folder = createDownloadDir(),
                                  .connect_timeout = std::chrono::seconds(3)},
                                 {on_error, on_progress, on_success}};
};

} // namespace

engine::AssetUpdater& asset_updater()
{
    return engine::run_state<State>().updater;
}

} // namespace bw
