// The older window manager, with a switch for each kind of window. The arguments are the keys to open with.
#include "alt_screens/panels/ui_manager.h"
#include "engine/core/runtime.h"
#include "scenes/scenes.h"
#include "shell/layer_manager.h"

namespace bw {
namespace {

// Shows its key.
class SamplePanel final : public ManagedWindow {
public:
    SamplePanel(const std::string& name, const std::string& texture, const Rect& box)
        : ManagedWindow(name, texture, box)
    {
        const LayoutPtr content = Layout::load("scripts/panel_content.json");
        // The centre of the panel's own size, not of its place on the screen: (155, 215) for a box
        // of 310 by 430.
        content->set_position(box.size().centre());
        content->get<Label>("word")->set_text(name);
        view->add_child(content);
    }
};

// Only registers how to make the window; nothing appears until toggle is called with its key.
void add_panel(const std::string& key, const Rect& box, AppearType type, int z)
{
    UIManager::registry()[key] = {WindowSpec::make<SamplePanel>, "CUI/kit/card.png", box, z, CloseType::hide, type};
}

// The modal window is only ever shown from here, while the others change between shown and hidden.
void toggle(const std::string& key)
{
    if (key == "modal")
        UIManager::show_window(key, true);
    else
        UIManager::toggle_window(key);
}

} // namespace

void open_panels(const SceneArguments& arguments)
{
    UIManager::init(*engine::runtime().scene());
    add_panel("left", {6, 240, 310, 430}, AppearType::left_panel, 100);
    add_panel("right", {324, 240, 310, 430}, AppearType::right_panel, 100);
    add_panel("centre", {0, 0, 602, 640}, AppearType::centre_panel, 100);
    add_panel("note", {0, 0, 460, 320}, AppearType::raised_on_touch, 200);
    add_panel("memo", {0, 0, 320, 460}, AppearType::raised_on_touch, 200);
    add_panel("modal", {0, 0, 420, 380}, AppearType::centred, 600);

    const LayoutPtr switches = Layout::load("scripts/panels.json");
    LayerManager::get_layer_ui()->add_child(switches);
    // Runs after the panels are registered and looks up a button by each key, so a new panel also
    // needs a button of the same name in the layout. The handler keeps its own copy of the key.
    for (const auto& entry : UIManager::registry())
        switches->get<Button>(entry.first)->on_tap([key = entry.first] { toggle(key); });
    const ButtonPtr drag = switches->get<Button>("drag");
    // The place is captured once, with the button at rest, so each drag starts from there. A phase
    // other than began or moved ends the drag.
    drag->set_touch_listener([start = drag->position()](TouchPhase phase) {
        if (phase == TouchPhase::began)
            UIManager::create_drag_item("CUI/kit/pudding.png", start);
        else if (phase != TouchPhase::moved)
            UIManager::destory_drag_item();
    });

    // Keys that are given replace the two defaults. As this toggles, naming an ordinary key twice
    // shows its window and then hides it.
    for (const std::string& key : arguments.empty() ? SceneArguments{"left", "right"} : arguments)
        toggle(key);
}

} // namespace bw
