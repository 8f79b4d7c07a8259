// The wrappers through which dialogs handle a layout's buttons.
#pragma once

#include "ui/texts.h"
#include "ui/widget_names.h"

#include <optional>

namespace bw {

struct numeric_config {
    static constexpr int GL_SRC_ALPHA = 770;
    static constexpr int GL_ONE = 1;
    static float degrees_to_radians(float degrees) { return engine::to_radians(degrees); }
};

using OptionalAction = std::optional<engine::Action>;

// A tap handler and two animations. The handler belongs to the button, so it goes on working when the wrapper is
// dropped.
class BareButtonWrapper : public std::enable_shared_from_this<BareButtonWrapper> {
public:
    virtual ~BareButtonWrapper() = default;
    BareButtonWrapper(const BareButtonWrapper&) = delete;
    BareButtonWrapper& operator=(const BareButtonWrapper&) = delete;

    void setTouchClickFun(Callback on_tap);
    void setTouchClickEffectAction(OptionalAction animation) { Action = std::move(animation); }
    void setShowEffcectAction(OptionalAction animation);
    void setPosition(Vec2 position) const { button->set_position(position); }

    virtual void onEnter();
    void onExit() const;

    const ButtonPtr button;
    OptionalAction Action;
    OptionalAction onEnterAction;
    OptionalAction onExitAction;

protected:
    BareButtonWrapper(ButtonPtr widget, std::string_view kind) : button(std::move(widget)), kind_(kind) {}

    void wire(Callback on_tap, OptionalAction press_animation, OptionalAction show_animation);

private:
    void respond(TouchPhase phase);
    void replay(const OptionalAction& animation) const;
    virtual void on_press() {}
    virtual void on_cancel() {}

    std::string_view kind_;
};

// What the two kinds that dialogs use share besides.
class ButtonWrapper : public BareButtonWrapper {
public:
    // The count badge shows at most 99, and hides at 0.
    void setNUM(int count) const;
    // Also greys the button out.
    void setTouchEnabled(bool enabled) const;
    void setVisible(bool visible) const { button->set_visible(visible); }

    WidgetPtr numBg;
    LabelPtr num;

protected:
    ButtonWrapper(ButtonPtr widget, std::string_view kind);

    void place_badge() const;
};

// A button with a picture of its own, and a halo if wanted.
class GUIbutton final : public ButtonWrapper {
public:
    explicit GUIbutton(ButtonPtr widget);
    static std::shared_ptr<GUIbutton> create(ButtonPtr widget, Callback on_tap = {},
                                             OptionalAction press_animation = {}, OptionalAction show_animation = {});

    // The halo is `growth` wider than the button.
    void setFilter(Color color, float growth, bool pulses);
    void removeFilter();
    void onEnter() override;

    SpritePtr Filter;

private:
    struct Halo {
        Color color;
        float growth;
        bool pulses;
    };

    void on_press() override { Filter->set_visible(false); }
    void on_cancel() override { Filter->set_visible(true); }

    std::optional<Halo> FilterActionData;
};

// A nine-slice button with a title in the stored language, as wide as the title unless its size is fixed.
class Scale9GUIbutton final : public ButtonWrapper {
public:
    Scale9GUIbutton(ButtonPtr widget, const LanguageEntry& row, std::string click_sound);
    static std::shared_ptr<Scale9GUIbutton> create(ButtonPtr widget, Callback on_tap, const LanguageEntry& row,
                                                   std::string click_sound = {}, OptionalAction press_animation = {},
                                                   OptionalAction show_animation = {});

    void setTitileID(int text_id) { titileID = text_id; }
    // A title that is too long for a fixed size shrinks.
    void setButtonSize(Size size);
    // With the title to the left of the centre, which leaves room for a picture.
    void setButtonSize2(Size size);
    void resetlanguage();
    void onEnter() override;

    const LabelPtr title;
    // A file under sounds/, or empty.
    std::string sound;
    // As laid out.
    const Size ContentSize;
    std::optional<Size> ButtonSize;
    Language languageID = current_language();
    int titileID = 0;

private:
    void on_press() override;
    Size unscaled_title_size() const;
    void resize(Size size, float title_shift = 0);
};

} // namespace bw
