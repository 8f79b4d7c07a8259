// The one window manager: it makes a dialog when its key is first shown and keeps it for the whole run.
#pragma once

#include "ui/window/dlgbase.h"

#include <map>
#include <string>

namespace bw {

// There is no stack and no modality: any number of windows may stand at once.
class GameUIManager {
public:
    using Factory = std::function<std::unique_ptr<Dlgbase>()>;
    using Registry = std::map<std::string, Factory>;

    static void init(Registry registry);
    static Registry& window_registry();

    // Null when the key is not registered or its window exists already.
    static Dlgbase* create_window(const std::string& key);
    static void show_window(const std::string& key);
    static void setshow_window(const std::string& key, int data);
    // The window decides when, and whether, the callback runs. The back key is idle afterwards.
    static void hide_window(const std::string& key, Callback on_hidden = {});
    // Detaches the window and strikes its key from the registry; the window itself stays.
    static bool destroy_window(const std::string& key);

    // Null when the window has not been made, or is not of that kind (which may be any interface).
    template <class Kind = Dlgbase>
    static Kind* find_window(const std::string& key)
    {
        return dynamic_cast<Kind*>(created_window(key));
    }

    // Whether the window exists and is on screen, closing or not.
    static bool is_showing(const std::string& key);
    static std::vector<std::string> showing_windows();

    // These two know of a window only from its second show on.
    static Dlgbase* find_visible_window(const std::string& key);
    static bool get_win_status(const std::string& key) { return find_visible_window(key) != nullptr; }

private:
    static Dlgbase* created_window(const std::string& key);
};

} // namespace bw
