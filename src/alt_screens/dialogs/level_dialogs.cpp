/*
 * Builds three dialogs around a level and ties their buttons to what comes next. The constructors
 * set the fixed texts, and the show methods of the lost and won dialogs fill in the stage and
 * score, which they read from BattleManager each time. Every button handler ends in close and
 * hands it the next step as a callback.
 */
#include "alt_screens/dialogs/level_dialogs.h"

#include "battle/scenes/battle.h"
#include "engine/scene/color_layer.h"
#include "levels/catalogue.h"
#include "screens/level/level_flow.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

constexpr int start_panel_text = 2;
constexpr int score_text = 53;
constexpr int next_text = 163;
constexpr int stage_number_text = 300;
constexpr int score_number_text = 301;
constexpr int lost_text = 302;
constexpr int won_text = 303;

constexpr Color veil{255, 44, 44, 40};
constexpr Size start_button_size{300, 300};

void enter_level(int level)
{
    // battle::enter takes no level, so the number has to be stored first.
    BattleManager::battleId() = level;
    battle::enter();
}

} // namespace

DlgLostUI::DlgLostUI()
    : ZoomDialog("CUI/DlgLostUI.json"), pointFnt(get<Label>("point_fnt")), scoreFnt(get<Label>("score_fnt"))
{
    add_label("title", lost_text);
    add_button("restar_btn", [this] { restarFun(); });
    add_label("restar_btn/word", level_text::retry);
    add_button("map_btn", [this] { mapFun(); });
    add_label("map_btn/word", level_text::map);
}

void DlgLostUI::show()
{
    ZoomDialog::show();
    // Makes the back key do the same as the map button.
    attach_back_key([this] { mapFun(); });
    text_row(stage_number_text).filled({BattleManager::battleId()}).show_on(*pointFnt);
    text_row(score_number_text).filled({BattleManager::score()}).show_on(*scoreFnt);
}

void DlgLostUI::restarFun()
{
    close(restart_level);
}

void DlgLostUI::mapFun()
{
    // The level ends at the tap itself; only the home window is left to the callback.
    end_level();
    close([] { GameUIManager::show_window("home"); });
}

// restart_place_ is read from restarBtn, so the class must go on declaring the button before it.
DlgWinUI::DlgWinUI()
    : ZoomDialog("CUI/DlgWinUI.json"), restarBtn(add_button("restar_btn", [this] { restarFun(); })),
      nextBtn(add_button("next_btn", [this] { nextFun(); })), pointFnt(get<Label>("point_fnt")),
      scoreFnt(get<Label>("score_fnt")), restart_place_(restarBtn.button->position())
{
    add_label("title", won_text);
    add_text("point_caption", level_text::stage);
    add_text("score_caption", score_text);
    add_label("restar_btn/word", level_text::retry);
    add_label("next_btn/word", next_text);
}

void DlgWinUI::show()
{
    ZoomDialog::show();
    pointFnt->set_number(BattleManager::battleId());
    scoreFnt->set_number(BattleManager::score());

    const bool has_next = find_level(BattleManager::battleId() + 1) != nullptr;
    nextBtn.button->set_enabled(has_next);
    // Without a next level the button goes halfway between the two places: 200 and 400 would give
    // 300. Starting from the saved place keeps repeated shows from shifting it further.
    restarBtn.setPosition(has_next ? restart_place_ : (restart_place_ + nextBtn.button->position()) / 2.f);
}

void DlgWinUI::restarFun()
{
    close(battle::enter);
}

void DlgWinUI::nextFun()
{
    // Reads the current level when the callback runs, not at the tap.
    close([] { enter_level(BattleManager::battleId() + 1); });
}

DlgmainUI::DlgmainUI()
{
    // The view is assembled by hand here, and must hold the layout before Button_2 is set up.
    view = std::make_shared<engine::ColorLayer>(veil);
    view->set_anchor(anchor_centre);
    view->add_child(Layout::load("CUI/mainUI.json"));
    add_titled_button("Button_2", start_panel_text, [this] { testgo(); }).setButtonSize(start_button_size);
}

void DlgmainUI::testgo()
{
    close([] { enter_level(1); });
}

} // namespace bw
