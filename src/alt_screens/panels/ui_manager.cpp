/*
 * Keeps windows by key in the run's state and moves them through creation, showing, hiding and
 * destruction. A registry entry says how to build, place and close each one. Showing first frees
 * the slot that the window wants, then adds the cover, places the view and puts it on the root;
 * hiding keeps the object for the next time, while destroying drops it. Init must come before
 * anything is shown, since the root is made there.
 */
#include "alt_screens/panels/ui_manager.h"

#include "alt_screens/panels/fittings.h"
#include "alt_screens/panels/joystick_manager.h"
#include "alt_screens/panels/login_win.h"
#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "shell/log.h"

#include <array>

namespace bw {
namespace {

constexpr int raised_z_order = 500;
constexpr int drag_item_z_order = 999;

constexpr float side_panel_start_y = 50;
constexpr float right_panel_start_x = 800;
constexpr Vec2 centre_panel_place{19, 39};

constexpr Rect small_left_window{5, 48, 389, 429};
constexpr Rect small_right_window{400, 48, 389, 429};

constexpr Size drag_item_size{48, 48};
constexpr float drag_item_growth = 1.6f;
constexpr double drag_item_seconds = 0.1;

// The key of the window that holds it.
using Slot = std::optional<std::string>;

// The map owns the windows; the visible set and the slots hold only keys. Hiding and destroying
// must therefore clear a key from both, or it would go on naming a window that is off screen or
// gone.
struct State {
    std::array<Slot*, 3> slots() { return {&left, &right, &centre}; }

    std::shared_ptr<UIRoot> root;
    UIManager::Registry registry;
    std::map<std::string, std::unique_ptr<ManagedWindow>> created;
    std::set<std::string> visible;
    Slot left;
    Slot right;
    Slot centre;
    std::optional<DragItem> drag_item;
    int drag_item_id = 0;
};

State& state()
{
    return engine::run_state<State>();
}

UIRoot& root()
{
    engine::require(state().root != nullptr, "UIManager::init has not been called");
    return *state().root;
}

// Null, with the message, for a key that is not registered.
const WindowSpec* expect_spec(const std::string& key)
{
    const auto found = state().registry.find(key);
    if (found != state().registry.end())
        return &found->second;
    logf("{} has not been registed!", key);
    return nullptr;
}

void vacate_slots(const std::string& key)
{
    for (Slot* slot : state().slots()) {
        if (*slot == key)
            slot->reset();
    }
}

void close_slot(Slot& slot)
{
    // Emptied before the window is closed, so that the slot is already free when hide or destroy
    // clears the slots in turn.
    const Slot key = std::exchange(slot, std::nullopt);
    if (!key)
        return;
    if (state().registry.at(*key).close_type == CloseType::destroy)
        UIManager::destroy_window(*key);
    else
        UIManager::hide_window(*key);
}

void take_slot(const std::string& key, AppearType type)
{
    State& all = state();
    // A centre panel closes all three slots. A side panel closes the centre and its own side, so a
    // left and a right one can stand together.
    if (type == AppearType::centre_panel) {
        UIManager::close_all_window();
        all.centre = key;
    } else if (type == AppearType::left_panel || type == AppearType::right_panel) {
        Slot& side = type == AppearType::left_panel ? all.left : all.right;
        close_slot(all.centre);
        close_slot(side);
        side = key;
    }
}

// Detached first, because the view gets a new z on the same root: a window of z 300 rises to 500.
// It returns to its registered z when it is hidden and shown again.
void bring_to_front(const NodePtr& view)
{
    view->detach();
    root().add_child(view, raised_z_order);
}

void place(ManagedWindow& window, const WindowSpec& spec, AppearType type)
{
    switch (type) {
    // Starts one width to the left of the screen's edge: a box 389 wide begins at x -389, and
    // show_window then slides it to its resting place.
    case AppearType::left_panel: window.setPosition({-spec.box.width, side_panel_start_y}); break;
    case AppearType::right_panel: window.setPosition({right_panel_start_x, side_panel_start_y}); break;
    case AppearType::centre_panel: window.setPosition(centre_panel_place); break;
    case AppearType::raised_on_touch:
        window.setTouchBeganFun([&window] { bring_to_front(window.view); });
        [[fallthrough]];
    case AppearType::centred:
        // Moves back by half the window's size: one of 400 by 200 starts 200 and 100 short of the
        // screen's centre.
        window.setPosition(screen_centre - Size{window.get_width(), window.get_height()}.centre());
        break;
    }
}

ManagedWindow& existing_or_new(const std::string& key)
{
    ManagedWindow* window = UIManager::find_window(key);
    return window ? *window : *UIManager::create_window(key);
}

} // namespace

void UIManager::init(Node& scene)
{
    if (state().root) {
        print("UI manager has been initialized!");
        return;
    }
    state().root = UIRoot::of(scene);
    root().listen();

    const UIBackGroundWin background("");
    root().set_drag_panel(background.view);
    UnRegisterWindow(background);

    JoystickManager::init(root(), JoystickManager::Corner::left);
    JoystickManager::set_visible(true);

    // Replaces the whole registry, so windows registered before init are lost.
    registry() = {
        {"login",
         {.class_ = WindowSpec::make<LoginWin>, .box = {0, 0, 1280, 720}, .z = 300, .close_type = CloseType::destroy}}};
}

UIManager::Registry& UIManager::registry()
{
    return state().registry;
}

ManagedWindow* UIManager::create_window(const std::string& key)
{
    const WindowSpec* spec = expect_spec(key);
    if (!spec)
        return nullptr;
    if (ManagedWindow* existing = find_window(key)) {
        logf("{} has been created!", key);
        return existing;
    }
    logf("create window {}", key);
    // The window is built before the map entry is made, so a constructor that throws leaves no
    // null entry behind.
    return (state().created[key] = spec->class_(key, spec->texture, spec->box)).get();
}

ManagedWindow* UIManager::show_window(const std::string& key, bool modal)
{
    const WindowSpec* spec = expect_spec(key);
    if (!spec)
        return nullptr;
    existing_or_new(key);
    const std::optional<AppearType> type = spec->appear_type;
    if (type)
        take_slot(key, *type);
    // After the slot rule, whose hides would take it away again.
    if (modal)
        PopupView::create(root(), key);

    // Asked for again, because a window that held its slot already has just been closed, and perhaps destroyed.
    ManagedWindow& window = existing_or_new(key);
    if (type)
        place(window, *spec, *type);
    // True only if the key was not visible yet, so showing a visible window again neither adds its
    // view twice nor activates it twice.
    if (state().visible.insert(key).second) {
        root().add_child(window.view, spec->z);
        window.active(true);
    }
    if (type == AppearType::left_panel || type == AppearType::right_panel)
        window.move({spec->box.x, spec->box.y}, *type);
    return &window;
}

bool UIManager::destroy_window(const std::string& key)
{
    // Takes ownership out of the map, so the window can no longer be found by key while it is torn
    // down. The object itself lives until this function returns.
    const auto entry = state().created.extract(key);
    if (!entry) {
        logf("{} has not been created!", key);
        return false;
    }
    ManagedWindow& window = *entry.mapped();
    // A hidden window's view has left the root already.
    if (state().visible.erase(key) > 0)
        window.view->remove_from_parent();
    vacate_slots(key);
    window.destroy();
    return true;
}

void UIManager::hide_window(const std::string& key)
{
    if (ManagedWindow* window = find_window(key)) {
        window->active(false);
        window->view->remove_from_parent();
        state().visible.erase(key);
    }
    // Checked here because root() faults before init. The cover goes even if no window has this
    // key.
    if (state().root)
        PopupView::remove(root());
    vacate_slots(key);
}

void UIManager::toggle_window(const std::string& key)
{
    if (get_win_status(key))
        hide_window(key);
    else
        show_window(key);
}

void UIManager::hide_all_window()
{
    // Walks a copy, since hide_window erases from the visible set.
    for (const std::string& key : std::set(state().visible))
        hide_window(key);
}

void UIManager::close_all_window()
{
    for (Slot* slot : state().slots())
        close_slot(*slot);
}

ManagedWindow* UIManager::find_window(const std::string& key)
{
    const auto found = state().created.find(key);
    return found != state().created.end() ? found->second.get() : nullptr;
}

ManagedWindow* UIManager::find_visible_window(const std::string& key)
{
    return state().visible.contains(key) ? find_window(key) : nullptr;
}

UIRoot* UIManager::get_main_panel()
{
    return state().root.get();
}

Rect UIManager::small_win_param(int side)
{
    return side == 0 ? small_left_window : small_right_window;
}

void UIManager::create_drag_item(const std::string& texture, Vec2 position)
{
    UIRoot& parent = root();
    // The old item must leave the root and stop following before emplace overwrites the only
    // record of it.
    destory_drag_item();
    const DragItem& item = state().drag_item.emplace(drag_item_size);
    item.set_icon_texture(texture);
    item.setAnchor(anchor_centre);
    item.setPosition(position);
    parent.add_child(item.view, drag_item_z_order);
    // Grows the icon from 48 to about 77 units on a side.
    item.view->run(act::scale_by(drag_item_seconds, drag_item_growth));
    state().drag_item_id = parent.follow_touch(item.view);
}

void UIManager::destory_drag_item()
{
    if (const DragItem* item = drag_item()) {
        root().stop_following(state().drag_item_id);
        item->view->remove_from_parent();
        state().drag_item.reset();
    }
}

const DragItem* UIManager::drag_item()
{
    const std::optional<DragItem>& item = state().drag_item;
    return item ? &*item : nullptr;
}

void UIManager::OnQuit()
{
    // Walks the map itself, so a window's destroy must not remove its own entry through
    // destroy_window.
    for (const auto& [key, window] : state().created)
        window->destroy();
    SceneLoadingWin::destroy_instance();
}

} // namespace bw
