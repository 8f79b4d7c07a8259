// A widget that gives under the finger, and the check box built on it.
#pragma once

#include "engine/widget/widget.h"

namespace engine {

class Button : public Widget {
public:
    Button() { set_touch_enabled(true); }

    // The zoom changes only how the button is drawn: not its scale, nor where it can be touched.
    void set_pressed_zoom(bool zooms) { zooms_ = zooms; }
    // Shown in place of the darkened picture while the button is not bright.
    void set_dim_picture(Picture picture) { dim_picture_ = std::move(picture); }

protected:
    NodePtr copy() const override { return std::make_shared<Button>(*this); }
    void restyle(DrawState& state) const override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void respond(const Touch& touch) override;
    void update() override;
    void on_enter() override;

private:
    Picture dim_picture_;
    bool zooms_ = true;
    bool pressed_ = false;
    float zoom_ = 1;
    float zoom_speed_ = 0;
};

// A tap switches it. A tab is a check box whose mark covers its whole face.
class CheckBox final : public Button {
public:
    bool selected() const { return selected_; }
    // Does not tell the listener.
    void set_selected(bool selected) { selected_ = selected; }
    void on_switch(std::function<void(bool selected)> listener) { listener_.call = std::move(listener); }
    // Drawn over the picture, and sliced like it, while the box is selected.
    void set_mark(Picture mark) { mark_ = std::move(mark); }

private:
    NodePtr copy() const override { return std::make_shared<CheckBox>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;
    void respond(const Touch& touch) override;

    Picture mark_;
    bool selected_ = false;
    Uncopied<std::function<void(bool)>> listener_;
};

using ButtonPtr = std::shared_ptr<Button>;
using CheckBoxPtr = std::shared_ptr<CheckBox>;

} // namespace engine
