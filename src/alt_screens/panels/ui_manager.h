// The older window manager: side and centre panels that take turns in three slots, windows that come to the front when
// touched, a modal cover and one drag item. The game itself uses GameUIManager and never starts this one.
#pragma once

#include "alt_screens/panels/ui_root.h"
#include "alt_screens/panels/window.h"

#include <optional>

namespace bw {

class DragItem;

enum class CloseType { hide = 1, destroy = 2 };

struct WindowSpec {
    using Class = std::unique_ptr<ManagedWindow> (*)(const std::string& key, const std::string& texture, const Rect&);

    // What class_ holds: WindowSpec::make<LoginWin>.
    template <class Kind>
    static std::unique_ptr<ManagedWindow> make(const std::string& key, const std::string& texture, const Rect& box)
    {
        return std::make_unique<Kind>(key, texture, box);
    }

    Class class_ = make<ManagedWindow>;
    std::string texture;
    // Its resting place and size.
    Rect box;
    int z = 0;
    CloseType close_type = CloseType::hide;
    // Without one, the window stays where its constructor put it.
    std::optional<AppearType> appear_type;
};

class UIManager {
public:
    using Registry = std::map<std::string, WindowSpec>;

    static void init(Node& scene);
    // Holds "login" after init. An owner adds its own windows then.
    static Registry& registry();

    // These give null for a key that is not registered.
    static ManagedWindow* create_window(const std::string& key);
    static ManagedWindow* show_window(const std::string& key, bool modal = false);
    static bool destroy_window(const std::string& key);
    // Also takes the modal cover away, whichever window it belongs to.
    static void hide_window(const std::string& key);
    static void toggle_window(const std::string& key);
    static void hide_all_window();
    // Closes the windows of the three slots, each by its close type.
    static void close_all_window();

    static ManagedWindow* find_window(const std::string& key);
    static ManagedWindow* get_win_obj(const std::string& key) { return find_window(key); }
    static ManagedWindow* find_visible_window(const std::string& key);
    static bool get_win_status(const std::string& key) { return find_visible_window(key) != nullptr; }
    // Null before init.
    static UIRoot* get_main_panel();
    // The box of a small window on the left (0) or the right.
    static Rect small_win_param(int side);

    // It follows the finger until it is removed or replaced.
    static void create_drag_item(const std::string& texture, Vec2 position);
    static void destory_drag_item();
    // Null while there is none.
    static const DragItem* drag_item();

    // Releases every window, but forgets none. Safe before init.
    static void OnQuit();
};

} // namespace bw
