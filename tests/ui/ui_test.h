// The fixture for tests of the window framework: the layers, the back key and a small sliding dialog.
#pragma once

#include "engine/scene/input.h"
#include "player/util_data.h"
#include "shell/keypad_main_layer.h"
#include "shell/layer_manager.h"
#include "support/run_test.h"
#include "ui/window/sliding_dialog.h"

namespace bw {

class SampleDialog final : public SlidingDialog {
public:
    // The base is built first, then title and go, and the close button last, so sample.json must
    // already hold all these names.
    SampleDialog() : SlidingDialog("sample.json", "panel") { add_close_button("close"); }

    using Dlgbase::after;

    int taps = 0;
    std::vector<std::string> steps;
    ExtLabelFont& title = add_label("title", 12);
    Scale9GUIbutton& go = add_titled_button("go", 14, [this] { ++taps; });

private:
    // Runs once the dialog is hidden; a call while it still shows leaves a different word in
    // steps, which fails the tests that compare them.
    void on_closed() override { steps.emplace_back(isBeShowing() ? "closed too early" : "closed"); }
};

class UiTest : public RunTest {
protected:
    UiTest()
    {
        // Must be written before a window is shown, since the factories below build their dialogs
        // from it only when asked.
        write_asset("sample.json", R"({"style": "dialog", "children": [{"name": "panel", "style": "card", "children": [
            {"name": "title", "style": "card_title"},
            {"name": "close", "style": "card_close"},
            {"name": "go", "style": "green_button"}]}]})");
        LayerManager::init(scene());
        KeypadMainLayer::init();
        GameUIManager::init({{"sample", Dlgbase::create<SampleDialog>}, {"user", Dlgbase::create<SampleDialog>}});
    }

    // Shows the sample dialog and lets it come to rest.
    SampleDialog& open()
    {
        GameUIManager::show_window("sample");
        // Outlasts the slide, which takes 0.4 seconds. The reference returned is good until the
        // window is destroyed.
        wait(0.5);
        return *GameUIManager::find_window<SampleDialog>("sample");
    }

    static void press_back() { engine::input().release_key(engine::Key::back); }
    static Node& ui_layer() { return *LayerManager::get_layer_ui(); }
};

} // namespace bw
