/*
 * Opens, prepares and returns to the window under the key "home", going through the window
 * manager.
 */
#include "screens/map/home_screen.h"

#include "engine/core/fault.h"
#include "ui/transition/curtain.h"
#include "ui/window/game_ui_manager.h"

namespace bw {

HomeScreen& HomeScreen::open()
{
    // Only a map that comes on screen opens the curtain itself.
    if (GameUIManager::is_showing("home"))
        Curtain::hide();
    GameUIManager::show_window("home");
    auto* home = GameUIManager::find_window<HomeScreen>("home");
    // The lookup gives null when no HomeScreen stands under that key, so this must come before the
    // dereference.
    engine::require(home != nullptr, "no map is registered as \"home\"");
    return *home;
}

void HomeScreen::prepare(int chapter)
{
    if (!GameUIManager::create_window("home"))
        return;
    GameUIManager::create_window("user");
    if (auto* home = GameUIManager::find_window<HomeScreen>("home"))
        home->draw_ahead(chapter);
}

void HomeScreen::return_back_key()
{
    // Without this check, a dialog that closes over another screen would bring up the map.
    if (GameUIManager::is_showing("home"))
        GameUIManager::show_window("home");
}

} // namespace bw
