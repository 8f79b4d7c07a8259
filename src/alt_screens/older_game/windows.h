// What the carousel and the list items ask of the windows that they open. An owner registers dialogs that offer these;
// none of the game's own does.
#pragma once

#include "engine/core/fault.h"
#include "ui/window/game_ui_manager.h"

#include <cstdint>

namespace bw {

// Sells supplies before a map is entered: "shop" for the carousel, "buygoods" for a level button.
struct MapEntryWindow {
    static constexpr int before_a_map = 1;

    virtual ~MapEntryWindow() = default;
    virtual void setType(int type) = 0;
    virtual void setfubenID(int key) = 0;
};

// "shop", for a level button.
struct TabbedShopWindow {
    static constexpr int fight_lives_tab = 2;

    virtual ~TabbedShopWindow() = default;
    virtual void setTabBtnMaker(int tab) = 0;
    virtual void setClosefun(Callback on_close) = 0;
};

// "friendMes", for a friend's row.
struct FriendMessageWindow {
    virtual ~FriendMessageWindow() = default;
    virtual void setfriendData(std::int64_t user_id, const std::string& name) = 0;
};

// Makes the window if need be. It is a fault if there is none of that kind.
template <class Kind>
Kind& window_offering(const std::string& key)
{
    GameUIManager::create_window(key);
    Kind* window = GameUIManager::find_window<Kind>(key);
    engine::require(window != nullptr, "no fitting window is registered as \"" + key + "\"");
    return *window;
}

} // namespace bw
