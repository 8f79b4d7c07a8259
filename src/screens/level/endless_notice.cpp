/*
 * Announces the endless mode and passes the player on to the entry window if there is a life left.
 */
#include "screens/level/endless_notice.h"

#include "screens/lives.h"

namespace bw {
namespace {

constexpr int title_text = 231;
constexpr int notice_text = 232;
constexpr int hint_text = 165;
constexpr int button_text = 234;

} // namespace

LimitTips::LimitTips() : SlidingDialog("CUI/LimitTips.json", "run_view", {.back_key = false})
{
    add_label("tipsLabel_lab", title_text);
    add_label("infoLable1_lab", notice_text);
    add_text("Label_16", hint_text);
    add_label("begin_lab", button_text);
    add_button("getItem", [this] { beginFun(); });
    add_button("close_Item", [this] { exitFun(); });
}

void LimitTips::beginFun()
{
    // Only the presence of a life matters here, and none is taken. Without one the notice stays
    // open and the entry window is not shown.
    if (!has_life_or_offer_more())
        return;
    close();
    GameUIManager::show_window("enterunlimit");
}

} // namespace bw
