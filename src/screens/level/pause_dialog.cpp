/*
 * Gives the player three ways out of a pause: closing with resume_level as the callback,
 * retry_level(), or leave_for_map() with a chapter choice of its own.
 */
#include "screens/level/pause_dialog.h"

#include "battle/battle_windows.h"
#include "battle/scenes/battle_scene.h"
#include "screens/level/level_flow.h"
#include "screens/map/chapters.h"
#include "screens/map/home_screen.h"

namespace bw {
namespace {

constexpr int title_text = 81;
constexpr int resume_text = 160;

// Unlike chapter_after_level, it never scrolls to a gate.
void chapter_after_pause(int level)
{
    // With twelve levels to a chapter, level 24 asks for the gate behind chapter 2. While it is
    // shut, get_level() is given 23 instead of 24.
    const bool open = gate_is_open_after(chapter_of(level));
    HomeScreen::open().level_func(UtilData::get_level(open ? level : level - 1));
}

} // namespace

yq_Pause::yq_Pause() : SlidingDialog("CUI/yq_Pause.json", "Panel_9623")
{
    add_label("infoLable", title_text);
    add_close_button("close_Item");
    add_close_button("contineItem");
    add_label("contineItem/word", resume_text);
    add_button("tryItem", [this] { tryFunc(); });
    add_label("tryItem/word", level_text::retry);
    add_button("levelItem", [this] { levelFunc(); });
    add_label("levelItem/word", level_text::map);
}

void yq_Pause::closeFunc()
{
    close(resume_level);
}

void yq_Pause::tryFunc()
{
    retry_level(*this);
}

void yq_Pause::levelFunc()
{
    // There may be no battle scene at this point, hence the test before the call.
    if (BattleScene* scene = BattleManager::battle())
        scene->closeTeach();
    leave_for_map(*this, chapter_after_pause);
}

} // namespace bw
