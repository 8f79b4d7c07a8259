/*
 * Tests the life count in UtilData, and spends one life only when the test passes; otherwise the
 * result is false.
 */
#include "screens/lives.h"

#include "player/util_data.h"
#include "ui/window/game_ui_manager.h"

namespace bw {

bool has_life_or_offer_more()
{
    if (UtilData::get_life() > 0)
        return true;
    GameUIManager::show_window("buypower");
    return false;
}

bool spend_life_or_offer_more()
{
    if (!has_life_or_offer_more())
        return false;
    UtilData::add_life(-1);
    return true;
}

} // namespace bw
