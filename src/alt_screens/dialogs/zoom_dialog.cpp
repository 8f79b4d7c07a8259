/*
 * Zooms a dialog in and out, and holds the callbacks of a hide back until the closing zoom ends. A
 * show during that zoom cancels it and drops them.
 */
#include "alt_screens/dialogs/zoom_dialog.h"

#include "ui/transition/effect_action_config.h"

#include <utility>

namespace bw {
namespace {

constexpr double zoom_seconds = 0.2;
constexpr float closed_scale = 0.5f;

} // namespace

void ZoomDialog::show()
{
    Dlgbase::show();
    closing_ = false;
    on_hidden_.clear();
    view->set_touch_locked(false);
    view->stop_all_actions();
    view->run(effectAction_config::Scale1to1(*view, 0, 1, zoom_seconds, [this] { view->stop_all_actions(); }));
}

void ZoomDialog::onhide(Callback on_hidden)
{
    if (on_hidden)
        on_hidden_.push_back(std::move(on_hidden));
    if (!isShowing) {
        finish_closing();
    } else if (!std::exchange(closing_, true)) {
        view->set_touch_locked(true);
        view->stop_all_actions();
        view->run(effectAction_config::Scale1to1(*view, 1, closed_scale, zoom_seconds, [this] { finish_closing(); }));
    }
}

void ZoomDialog::finish_closing()
{
    Dlgbase::onhide({});
    // The list is emptied before the loop, so a callback may show or hide the dialog again.
    for (const Callback& callback : std::exchange(on_hidden_, {}))
        callback();
}

} // namespace bw
