/*
 * Asks whether to quit: one button requests the end of the run, the other closes the dialog, after
 * which the title screen attaches its back key handler again.
 */
#include "screens/title/quit_dialog.h"

#include "engine/core/runtime.h"
#include "screens/title/title_screen.h"

namespace bw {
namespace {

constexpr int question_text = 113;
constexpr int quit_text = 114;
constexpr int stay_text = 115;

} // namespace

DlgIsExit::DlgIsExit() : SlidingDialog("CUI/isExitGame.json", "run_view", {.back_key = false})
{
    add_label("tipsLabel", question_text);
    add_fixed_button("ok_btn", quit_text, [this] { okFun(); });
    add_fixed_button("close_btn", stay_text, [this] { closeFun(); });
}

void DlgIsExit::okFun()
{
    engine::runtime().request_quit();
}

void DlgIsExit::on_closed()
{
    // A title that is no longer showing must not take the back key.
    if (auto* title = GameUIManager::find_window<yq_Loading>("load"); title && title->isBeShowing())
        title->reset();
}

} // namespace bw
