/*
 * Finds windows by key in state kept for the run: a registry of factories, the windows made so far
 * and a set of keys counted as visible. Showing a key makes its window the first time and reuses
 * it later, while hiding and destroying reach only windows already made. Whether a window is on
 * screen is asked of the window, not of the set.
 */
#include "ui/window/game_ui_manager.h"

#include "engine/core/run_state.h"
#include "shell/keypad_main_layer.h"
#include "shell/log.h"

#include <set>

namespace bw {
namespace {

struct State {
    bool initialised = false;
    GameUIManager::Registry window_registry;
    std::map<std::string, std::unique_ptr<Dlgbase>> created_windows;
    std::set<std::string> visible_windows;
};

State& state()
{
    return engine::run_state<State>();
}

void print_not_made(const std::string& key)
{
    logf("没有初始化：{}", key);
}

// Null, with the message, when the window has not been made.
Dlgbase* expect_window(const std::string& key)
{
    Dlgbase* window = GameUIManager::find_window(key);
    if (!window)
        print_not_made(key);
    return window;
}

Dlgbase* window_to_show(const std::string& key)
{
    Dlgbase* window = expect_window(key);
    // A first show returns here, before the insert below, so the key joins visible_windows only
    // when an existing window is shown again. A key that is not registered is logged twice, by
    // expect_window and by create_window.
    if (!window)
        return GameUIManager::create_window(key);
    state().visible_windows.insert(key);
    return window;
}

} // namespace

void GameUIManager::init(Registry registry)
{
    if (std::exchange(state().initialised, true))
        print("UI manager has been initialized!");
    else
        state().window_registry = std::move(registry);
}

GameUIManager::Registry& GameUIManager::window_registry()
{
    return state().window_registry;
}

Dlgbase* GameUIManager::create_window(const std::string& key)
{
    const auto registered = window_registry().find(key);
    if (registered == window_registry().end()) {
        print_not_made(key);
        return nullptr;
    }
    // Storing a second window under the key would destroy the first, to which callers may hold
    // plain pointers.
    if (created_window(key))
        return nullptr;
    std::unique_ptr<Dlgbase> window = registered->second();
    window->key_ = key;
    return (state().created_windows[key] = std::move(window)).get();
}

void GameUIManager::show_window(const std::string& key)
{
    if (Dlgbase* window = window_to_show(key))
        window->show();
}

void GameUIManager::setshow_window(const std::string& key, int data)
{
    if (Dlgbase* window = window_to_show(key))
        window->setshow(data);
}

void GameUIManager::hide_window(const std::string& key, Callback on_hidden)
{
    Dlgbase* window = expect_window(key);
    if (!window)
        return;
    // find_visible_window stops finding the window at once, but is_showing stays true until a
    // sliding window has finished its close.
    state().visible_windows.erase(key);
    window->onhide(std::move(on_hidden));
    KeypadMainLayer::setBackClickFun([] {});
    const NodePtr& key_layer = KeypadMainLayer::getKeypadLayer();
    // The key layer may hang on another window's view by now, and then it stays there.
    if (window->view && key_layer->parent() == window->view.ptr().get())
        key_layer->remove_from_parent();
}

bool GameUIManager::destroy_window(const std::string& key)
{
    Dlgbase* window = expect_window(key);
    if (!window)
        return false;
    window->distroy();
    // The window stays in created_windows, so a later show finds it there and does without its
    // factory.
    window_registry().erase(key);
    return true;
}

bool GameUIManager::is_showing(const std::string& key)
{
    const Dlgbase* window = created_window(key);
    return window && window->isBeShowing();
}

std::vector<std::string> GameUIManager::showing_windows()
{
    std::vector<std::string> keys;
    // The map is sorted, so the keys come in string order, not in the order of showing.
    for (const auto& [key, window] : state().created_windows) {
        if (window->isBeShowing())
            keys.push_back(key);
    }
    return keys;
}

Dlgbase* GameUIManager::find_visible_window(const std::string& key)
{
    return state().visible_windows.contains(key) ? created_window(key) : nullptr;
}

Dlgbase* GameUIManager::created_window(const std::string& key)
{
    const auto found = state().created_windows.find(key);
    return found != state().created_windows.end() ? found->second.get() : nullptr;
}

} // namespace bw
