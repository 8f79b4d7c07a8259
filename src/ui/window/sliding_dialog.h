// A dialog whose panel slides up over a dimmed screen, and down again before the caller's next step.
#pragma once

#include "shell/timer.h"
#include "ui/transition/fly_disp_manager.h"
#include "ui/window/game_ui_manager.h"

namespace bw {

struct SlideOptions {
    int z_order = Dlgbase::usual_z_order;
    float from_y = -1500;
    double seconds = 0.4;
    // Whether a show gives the back key to closeFunc.
    bool back_key = true;
};

// A closing dialog takes no taps. A second hide joins the close that is running, and a show calls it off; either way
// each callback that was given to a hide runs exactly once.
class SlidingDialog : public Dlgbase {
public:
    static constexpr double closing_seconds = 0.6;

    // The layout's widget "dimmer", if it has one, fades with the slide.
    SlidingDialog(const std::string& layout_path, std::string_view panel_name, const SlideOptions& options = {});

    void show() override;
    void onhide(Callback on_hidden) override;
    bool is_closing() const { return closing_; }
    // On screen, and not on its way out.
    bool is_open() const { return isShowing && !closing_; }

    // What the close button and the back key do.
    virtual void closeFunc() { close(); }

protected:
    GUIbutton& add_close_button(std::string_view name);
    // The dialog's own closing step: after it has left the screen and before the callbacks.
    virtual void on_closed() {}

    NodePtr run_view;
    FlyDispManager& Action;

private:
    void set_closing(bool closing);
    void fade_dimmer(const engine::Action& fade);
    void finish_close();

    bool takes_back_key_;
    NodePtr dimmer_;
    bool closing_ = false;
    timer close_timer_;
    std::vector<Callback> on_hidden_;
};

} // namespace bw
