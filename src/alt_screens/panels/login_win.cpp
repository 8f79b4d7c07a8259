/*
 * Fills a managed window with the login layout, its texts and the player's nickname, and lets the
 * start button hide and then destroy the window by its key.
 */
#include "alt_screens/panels/login_win.h"

#include "alt_screens/panels/ui_manager.h"
#include "online/entity_socket/name_mgr.h"
#include "ui/texts.h"

namespace bw {
namespace {

constexpr int start_text = 14;
constexpr int welcome_text = 310;
constexpr int playing_as_text = 311;

} // namespace

LoginWin::LoginWin(std::string key, const std::string& texture, const Rect& box)
    : ManagedWindow(std::move(key), texture, box)
{
    // Comes before the label below reads the name, so that a new player sees the made-up one.
    if (!g_name_mgr::has_nick_name())
        g_name_mgr::set_nick_name(g_name_mgr::create_name());
    view->add_child(Layout::load("CUI/panels/login.json"));
    text_row(welcome_text).show_on(*view->get<Label>("title"));
    text_row(playing_as_text).show_on(*view->get<Label>("greeting"));
    text_row(start_text).show_on(*view->get<Label>("start/word"));
    view->get<Label>("nickname")->set_text(g_name_mgr::get_nick_name());
    // The parameter has been moved from by now, so the handler copies the window's own key.
    view->get<Button>("start")->on_tap([own_key = this->key()] {
        // Only a hide takes the modal cover away.
        UIManager::hide_window(own_key);
        UIManager::destroy_window(own_key);
    });
}

} // namespace bw
