#include "alt_screens/panels/window.h"

#include "engine/core/run_state.h"

namespace bw {
namespace {

constexpr engine::Insets card_insets{84, 84, 84, 100};
constexpr double slide_seconds = 0.3;

struct Book {
    std::set<std::string> keys;
};

} // namespace

BaseComponent::~BaseComponent()
{
    if (view)
        view->set_touch_handler({});
}

void BaseComponent::regist_touch_event()
{
    if (!view)
        return;
    view->set_touch_handler([this](const Touch& touch) {
        switch (touch.phase) {
        case TouchPhase::began: return view->touch_enabled() && touch_began(touch.point);
        case TouchPhase::moved: return touch_moved(touch.point);
        default: return touch_ended(touch.point);
        }
    });
    set_touch_enabled(true);
}

void BaseComponent::set_touch_enabled(bool enabled) const
{
    if (view)
        view->set_touch_enabled(enabled);
}

ManagedWindow::ManagedWindow(std::string key, const std::string& texture, const Rect& box) : key_(std::move(key))
{
    view = std::make_shared<Widget>(texture.empty() ? engine::Picture() : engine::Picture(texture));
    view->set_name(key_);
    view->set_insets(card_insets);
    view->set_anchor({0, 0});
    view->set_size(box.size());
    setPosition({box.x, box.y});
    regist_touch_event();
    engine::run_state<Book>().keys.insert(key_);
}

void ManagedWindow::move(Vec2 place, AppearType /*side*/)
{
    view->run(act::ease(Ease::back_out, act::move_to(slide_seconds, place)));
}

void ManagedWindow::destroy()
{
    view->stop_all_actions();
    view->remove_all_children();
    view->set_picture(engine::Picture());
    set_touch_enabled(false);
    UnRegisterWindow(*this);
}

bool ManagedWindow::touch_began(Vec2 point)
{
    if (!view->contains(point))
        return false;
    if (const Callback function = on_touch_began_)
        function();
    return true;
}

const std::set<std::string>& living_windows()
{
    return engine::run_state<Book>().keys;
}

void UnRegisterWindow(const ManagedWindow& window)
{
    engine::run_state<Book>().keys.erase(window.key());
}

} // namespace bw
