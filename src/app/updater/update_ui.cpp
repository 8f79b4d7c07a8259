#include "app/updater/update_ui.h"

#include "app/startup/game_state_manager.h"
#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/scene/color_layer.h"
#include "shell/log.h"
#include "ui/texts.h"
#include "ui/widget_names.h"

namespace bw {
namespace {

constexpr Color faint_red{255, 44, 44, 40};
constexpr std::pair<std::string_view, int> label_texts[] = {
    {"title", 950}, {"question", 951}, {"ok", 952}, {"no", 953}};

struct Screen {
    Screen() { build(); }

    void build()
    {
        view = NodePtr(std::make_shared<engine::ColorLayer>(faint_red));
        view->set_anchor(anchor_centre);
        const LayoutPtr panel = Layout::load("CUI/UpdateUIbg/UpdateUIbg.json");
        view->add_child(panel);
        for (const auto& [name, text_id] : label_texts)
            text_row(text_id).show_on(*panel->get<Label>(name));

        panel->get<Button>("Button_ok")->on_tap([this] { press_ok(); });
        panel->get<Button>("Button_no")->on_tap(updateUI::close);
        panel->play("Animation0");
        loadingtext = panel->get<Label>("Label_loading");
        loanding = panel->get<LoadingBar>("Loading");
        show_progress(0);
    }

    void press_ok() const
    {
        logf("eventType:{}", static_cast<int>(TouchPhase::ended));
        // Through a copy, because it may set another.
        if (const Callback on_ok = ok_fun)
            on_ok();
    }

    void show_progress(int percent) const
    {
        loadingtext->set_text(fmt::format("{}%", percent));
        loanding->set_percent(percent);
    }

    OwnedNode<> view;
    LabelPtr loadingtext;
    LoadingBarPtr loanding;
    Callback ok_fun;
};

Screen& screen()
{
    return engine::run_state<Screen>();
}

} // namespace

void updateUI::create()
{
    screen().build();
}

void updateUI::show()
{
    const NodePtr& view = screen().view.ptr();
    engine::require(view != nullptr, "the update screen has been destroyed");
    if (!view->parent())
        GameStateManager::get_game_root()->add_child(view);
    view->set_position(screen_centre);
}

void updateUI::distroy()
{
    screen().loadingtext.reset();
    screen().loanding.reset();
    screen().view.reset();
}

void updateUI::Updata(int percent)
{
    if (screen().view)
        screen().show_progress(percent);
}

void updateUI::setok_fun(Callback on_ok)
{
    screen().ok_fun = std::move(on_ok);
}

void updateUI::close()
{
    GameStateManager::set_state("loading");
}

} // namespace bw
