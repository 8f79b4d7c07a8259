/*
 * Adds tap handling, press and show animations, a count badge, a halo and a translated title to a
 * layout's button. create builds the wrapper and then wires it; from then on a touch goes through
 * the button's listener to respond, which replays the press animation and calls the subclass hook.
 * onEnter replays the show animation, and the subclasses extend it: one restarts its pulsing halo,
 * the other catches up with a changed language.
 */
#include "ui/component/buttons.h"

#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/log.h"

#include <algorithm>

namespace bw {
namespace {

constexpr Color disabled_tint{80, 80, 70};

constexpr int largest_count = 99;
constexpr float badge_inset = 10;
constexpr float badge_font_size = 20;
constexpr int halo_z_order = -1;
constexpr double halo_pulse_seconds = 1;

// A button's face lies this far above the middle of its picture.
constexpr float title_lift = 5;
constexpr float title_shift_beside_picture = -45;
// What a button adds to the title whose size it takes.
constexpr Size title_padding{100, 40};
// What a title leaves free of any button.
constexpr Size title_margin{36, 15};

Size padded(Size title)
{
    return {title.width + title_padding.width, title.height + title_padding.height};
}

} // namespace

ButtonWrapper::ButtonWrapper(ButtonPtr widget, std::string_view kind)
    : BareButtonWrapper(std::move(widget), kind), numBg(button->add<Widget>("CUI/emailNUM.png")),
      num(numBg->add<Label>("", badge_font_size))
{
    num->set_position(numBg->size().centre());
    numBg->set_z_order(1);
    numBg->set_visible(false);
    place_badge();
}

void BareButtonWrapper::wire(Callback on_tap, OptionalAction press_animation, OptionalAction show_animation)
{
    // Without a handler no listener is installed here, so the press animation and the hooks stay
    // unused until setTouchClickFun is called.
    if (on_tap)
        setTouchClickFun(std::move(on_tap));
    Action = std::move(press_animation);
    onEnterAction = std::move(show_animation);
}

void ButtonWrapper::place_badge() const
{
    // The place depends on the button's size, so resize has to call this again.
    numBg->set_position({button->size().width - badge_inset, button->size().height - badge_inset});
}

void BareButtonWrapper::setTouchClickFun(Callback on_tap)
{
    // The button keeps this listener and the wrapper keeps the button, so a strong pointer here
    // would form a cycle. weak_from_this needs an owning shared_ptr, so wiring cannot move into a
    // constructor.
    button->set_touch_listener([held = weak_from_this(), on_tap = std::move(on_tap)](TouchPhase phase) {
        if (const auto wrapper = held.lock())
            wrapper->respond(phase);
        if (phase == TouchPhase::ended && on_tap)
            on_tap();
    });
}

void BareButtonWrapper::respond(TouchPhase phase)
{
    if (phase == TouchPhase::began) {
        replay(Action);
        on_press();
    } else if (phase == TouchPhase::cancelled) {
        on_cancel();
    }
}

void BareButtonWrapper::replay(const OptionalAction& animation) const
{
    if (!animation)
        return;
    // This ends every action on the button, so a quick second press restarts the animation instead
    // of adding another.
    button->stop_all_actions();
    button->run(*animation);
}

void BareButtonWrapper::setShowEffcectAction(OptionalAction animation)
{
    if (animation)
        onEnterAction = std::move(animation);
    else
        logf("{}:setShowEffcectAction >> Action=nil !", kind_);
}

void ButtonWrapper::setNUM(int count) const
{
    num->set_number(std::min(count, largest_count));
    numBg->set_visible(count > 0);
}

void ButtonWrapper::setTouchEnabled(bool enabled) const
{
    button->set_touch_enabled(enabled);
    button->set_tint(enabled ? Color{} : disabled_tint);
}

void BareButtonWrapper::onEnter()
{
    replay(onEnterAction);
}

void BareButtonWrapper::onExit() const
{
    if (!onEnterAction)
        return;
    button->stop_all_actions();
    replay(onExitAction);
}

GUIbutton::GUIbutton(ButtonPtr widget)
    : ButtonWrapper(std::move(widget), "GUIbutton"), Filter(std::make_shared<Sprite>(button->picture()))
{
    Filter->set_size(button->size());
    Filter->set_position(button->size().centre());
    // Scale 0 keeps the halo unseen until setFilter; the press and cancel hooks toggle its
    // visibility instead.
    Filter->set_scale(0);
    button->add_child(Filter, halo_z_order);
}

std::shared_ptr<GUIbutton> GUIbutton::create(ButtonPtr widget, Callback on_tap, OptionalAction press_animation,
                                             OptionalAction show_animation)
{
    auto wrapper = std::make_shared<GUIbutton>(std::move(widget));
    wrapper->wire(std::move(on_tap), std::move(press_animation), std::move(show_animation));
    return wrapper;
}

void GUIbutton::setFilter(Color color, float growth, bool pulses)
{
    FilterActionData = Halo{color, growth, pulses};
    // A growth of 20 on a button 100 wide gives 1.2. The lower bound of 1 prevents a division by a
    // width of 0.
    const float scale = 1 + growth / std::max(button->size().width, 1.f);
    Filter->stop_all_actions();
    Filter->set_visible(true);
    Filter->set_tint(color);
    Filter->set_scale(scale);
    if (pulses) {
        // From 1.2, scaling by 1 / 1.2 ends at the button's own size, and the reverse grows the
        // halo back, one second each way.
        const engine::Action shrink = act::scale_by(halo_pulse_seconds, 1 / scale);
        Filter->run(act::forever(act::sequence({shrink, shrink.reverse()})));
    }
}

void GUIbutton::removeFilter()
{
    FilterActionData.reset();
    Filter->stop_all_actions();
    Filter->set_scale(0);
}

void GUIbutton::onEnter()
{
    ButtonWrapper::onEnter();
    if (const auto halo = FilterActionData; halo && halo->pulses)
        setFilter(halo->color, halo->growth, true);
}

Scale9GUIbutton::Scale9GUIbutton(ButtonPtr widget, const LanguageEntry& row, std::string click_sound)
    : ButtonWrapper(std::move(widget), "Scale9GUIbutton"), title(button->add<Label>()), sound(std::move(click_sound)),
      ContentSize(button->size())
{
    title->set_name("title");
    row.show_on(*title);
    const Size text = unscaled_title_size();
    // With a laid-out height of 60, a title of 200 by 30 at scale 1.2 is 36 high and fits 60 - 15
    // = 45, so the button becomes 340 by 60. At scale 2 it is 60 high, and the button becomes 300
    // by 70, from the unscaled title.
    const bool too_tall = text.height * row.size > ContentSize.height - title_margin.height;
    resize(too_tall ? padded(text) : Size{text.width * row.size + title_padding.width, ContentSize.height});
    print(">>>>>>>>>>>>>>>>>%d", static_cast<int>(button->size().width));
}

std::shared_ptr<Scale9GUIbutton> Scale9GUIbutton::create(ButtonPtr widget, Callback on_tap, const LanguageEntry& row,
                                                         std::string click_sound, OptionalAction press_animation,
                                                         OptionalAction show_animation)
{
    auto wrapper = std::make_shared<Scale9GUIbutton>(std::move(widget), row, std::move(click_sound));
    wrapper->wire(std::move(on_tap), std::move(press_animation), std::move(show_animation));
    return wrapper;
}

Size Scale9GUIbutton::unscaled_title_size() const
{
    // Measured on a temporary label that has no box or scale, because resize may already have
    // confined the real title.
    return Label(title->text(), title->font()).size();
}

void Scale9GUIbutton::resize(Size size, float title_shift)
{
    button->set_size(size);
    // Twice the shift comes off, so that the moved title keeps its margin on the near side. At
    // width 300 a shift of -45 leaves 300 - 36 - 90 = 174, centred at 105, which still starts 18
    // from the edge.
    title->set_box({size.width - title_margin.width - 2 * std::abs(title_shift), size.height - title_margin.height});
    title->set_position(size.centre() + Vec2{title_shift, title_lift});
    place_badge();
}

void Scale9GUIbutton::setButtonSize(Size size)
{
    // Remembered so that resetlanguage keeps this size instead of fitting the new title.
    ButtonSize = size;
    resize(size);
}

void Scale9GUIbutton::setButtonSize2(Size size)
{
    ButtonSize = size;
    resize(size, title_shift_beside_picture);
}

void Scale9GUIbutton::resetlanguage()
{
    text_row(titileID, languageID).show_on(*title);
    const Size text = unscaled_title_size();
    const bool too_tall = text.height > button->size().height;
    // A fixed size wins. Otherwise the width follows the title, and the height returns to the
    // laid-out one unless the title is taller than the button is now.
    resize(ButtonSize.value_or(too_tall ? padded(text) : Size{padded(text).width, ContentSize.height}));
}

void Scale9GUIbutton::onEnter()
{
    ButtonWrapper::onEnter();
    if (const Language stored = current_language(); languageID != stored) {
        languageID = stored;
        resetlanguage();
    }
}

void Scale9GUIbutton::on_press()
{
    if (!sound.empty() && GameManager::getEffSongState())
        AudioManager::playEffect("sounds/" + sound);
}

} // namespace bw
