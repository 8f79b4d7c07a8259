/*
 * Carries the player from a level's dialogs to a fresh start or back to the map. A retry spends a
 * life and restarts the battle once the dialog closes. Leaving puts a meadow on screen, ends the
 * battle and lets the curtain's callback open the map. The battle is looked up at each use, so a
 * dialog needs no pointer to it.
 */
#include "screens/level/level_flow.h"

#include "battle/field_assets.h"
#include "battle/scenes/battle_scene.h"
#include "screens/lives.h"
#include "screens/map/chapters.h"
#include "screens/map/home_screen.h"
#include "shell/layer_manager.h"
#include "ui/transition/curtain.h"

namespace bw {
namespace {

// The level's empty meadow, for the curtain to close over once the level has gone.
NodePtr add_meadow()
{
    const auto meadow = LayerManager::get_layer_model()->add<Sprite>(field_asset::background);
    meadow->set_position(screen_centre);
    return meadow;
}

} // namespace

void show_stage_number(const Dlgbase& dialog, const std::string& number)
{
    constexpr float space = 12;
    Label& word = *dialog.view->get<Label>("info_lable");
    Label& digits = *dialog.view->get<Label>("level_label");
    // The text must be set before the widths are measured below.
    digits.set_text(number);
    // Finds the gap's middle that centres the pair, with the word ending there and the digits
    // starting there. In a parent 400 wide, a word of 100 and digits of 40 put it at 230. The word
    // then spans 124 to 224 and the digits 236 to 276, centred on 200.
    const float seam = (word.parent()->size().width + word.block().size.width - digits.block().size.width) / 2;
    word.set_position({seam - space / 2, word.position().y});
    digits.set_position({seam + space / 2, digits.position().y});
}

void retry_level(Dlgbase& dialog)
{
    // Without a life the dialog stays open and the level is not restarted.
    if (!spend_life_or_offer_more())
        return;
    dialog.close(restart_level);
}

void restart_level()
{
    if (BattleScene* scene = BattleManager::battle())
        scene->restar();
}

void end_level()
{
    if (BattleScene* scene = BattleManager::battle())
        scene->game_over();
}

void chapter_after_level(int level)
{
    HomeScreen& home = HomeScreen::open();
    // get_level counts won levels, so passing the level itself gives the next one's chapter. At a
    // shut gate, one less gives the chapter of the level just played.
    if (stands_at_shut_gate(level)) {
        home.level_func(UtilData::get_level(level - 1));
        home.uptoTop();
    } else {
        home.level_func(UtilData::get_level(level));
    }
}

void leave_for_map(Dlgbase& dialog, void (*open_map)(int level))
{
    // Added before the battle ends, so that there is a background once the level has gone. The
    // callback holds the pointer and removes it before the map opens.
    const NodePtr meadow = add_meadow();
    end_level();
    Curtain::show([open_map, meadow] {
        meadow->remove_from_parent();
        // The number is read after end_level has run, so the battle manager must still hold it
        // then.
        open_map(BattleManager::battleId());
    });
    dialog.close();
}

} // namespace bw
