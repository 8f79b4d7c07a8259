// The fixture for the carousel and the list items: a run whose windows write down what they are asked to do.
#pragma once

#include "alt_screens/older_game/older_game.h"
#include "alt_screens/older_game/windows.h"
#include "player/util_data.h"
#include "shell/keypad_main_layer.h"
#include "shell/layer_manager.h"
#include "support/run_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bw {

// Offers each interface that the older items look for, so one class can stand in for all their
// windows. Each setter except setClosefun() appends a piece to asked, so the text tells both the
// calls and their order: setfubenID(1) and then setType(1) give "map 1;type 1;".
class NotingWindow final : public Dlgbase, public MapEntryWindow, public TabbedShopWindow, public FriendMessageWindow {
public:
    NotingWindow() { view = std::make_shared<Node>(); }

    void setType(int type) override { asked += fmt::format("type {};", type); }
    void setfubenID(int key) override { asked += fmt::format("map {};", key); }
    void setTabBtnMaker(int tab) override { asked += fmt::format("tab {};", tab); }
    // Kept and not called here; a test calls on_close itself when it wants the closing to take
    // effect.
    void setClosefun(Callback function) override { on_close = std::move(function); }
    // Writes the name before the id, the reverse of the parameters: "Toffee 42;".
    void setfriendData(std::int64_t id, const std::string& name) override { asked += fmt::format("{} {};", name, id); }

    // Grows over the life of the window, as nothing here clears it.
    std::string asked;
    Callback on_close;
};

class OlderGameTest : public RunTest {
protected:
    OlderGameTest()
    {
        LayerManager::init(scene());
        KeypadMainLayer::init();
        // The tests compare Chinese texts and picture names, so the language is fixed here.
        UtilData::set_language(Language::chinese);
        // A test that needs a window without these interfaces replaces its entry before the window
        // is first used.
        for (const char* key : {"shop", "buygoods", "chooseguan", "user", "friendMes", "friendlist"})
            GameUIManager::window_registry()[key] = Dlgbase::create<NotingWindow>;
    }

    static NotingWindow& window(const std::string& key) { return window_offering<NotingWindow>(key); }

    // How many visible parts of the widget have that name.
    static int shown(const AbstractNode& widget, std::string_view name)
    {
        // Looks only at direct children and their own visible flag, so parts nested deeper are not
        // counted.
        const auto counts = [name](const NodePtr& part) { return part->name() == name && part->visible(); };
        return static_cast<int>(std::ranges::count_if(widget.view->children(), counts));
    }
};

} // namespace bw
