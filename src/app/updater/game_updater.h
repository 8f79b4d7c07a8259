// The game's asset updater: from the update server of the settings into the download folder.
#pragma once

#include "engine/net/asset_updater.h"

namespace bw {

// Made on the first request and kept for the run. Its progress shows on the update screen.
engine::AssetUpdater& asset_updater();

} // namespace bw
