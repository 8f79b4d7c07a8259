#include "ui/window/sliding_dialog.h"

#include "engine/core/fault.h"

#include <utility>

namespace bw {
namespace {

constexpr double dimming_seconds = 0.25;

std::shared_ptr<FlyDispManager> slide_of(const NodePtr& panel, const SlideOptions& options)
{
    const Vec2 place = panel->position();
    return FlyDispManager::createline(panel, {place.x, options.from_y}, place, options.seconds);
}

} // namespace

SlidingDialog::SlidingDialog(const std::string& layout_path, std::string_view panel_name, const SlideOptions& options)
    : Dlgbase(layout_path, options.z_order), run_view(get<Node>(panel_name)), Action(hold(slide_of(run_view, options))),
      takes_back_key_(options.back_key), dimmer_(view->find("dimmer"))
{
    if (dimmer_)
        dimmer_->set_opacity(0);
}

GUIbutton& SlidingDialog::add_close_button(std::string_view name)
{
    return add_button(name, [this] { closeFunc(); });
}

void SlidingDialog::show()
{
    set_closing(false);
    Dlgbase::show();
    if (takes_back_key_)
        attach_back_key([this] { closeFunc(); });
    Action.start();
    fade_dimmer(act::fade_to(dimming_seconds, 255));
}

// The wait is a timer's, not the view's, because it must also end for a dialog that is not on screen.
void SlidingDialog::onhide(Callback on_hidden)
{
    if (on_hidden)
        on_hidden_.push_back(std::move(on_hidden));
    if (closing_)
        return;
    set_closing(true);
    Action.reverse();
    fade_dimmer(act::sequence({act::delay(dimming_seconds), act::fade_to(dimming_seconds, 0)}));
    close_timer_.stop();
    close_timer_.start(closing_seconds, [this](double) { finish_close(); });
}

void SlidingDialog::set_closing(bool closing)
{
    closing_ = closing;
    view->set_touch_locked(closing);
}

void SlidingDialog::fade_dimmer(const engine::Action& fade)
{
    if (!dimmer_)
        return;
    dimmer_->stop_all_actions();
    dimmer_->run(fade);
}

// Any of the steps may show or hide this dialog again, so the close is over before the first of them runs.
void SlidingDialog::finish_close()
{
    close_timer_.stop();
    const std::vector<Callback> callbacks = std::exchange(on_hidden_, {});
    if (closing_) {
        set_closing(false);
        Dlgbase::onhide({});
        engine::guarded([this] { on_closed(); });
    }
    for (const Callback& callback : callbacks)
        engine::guarded(callback);
}

} // namespace bw
