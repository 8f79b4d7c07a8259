// A dialog whose whole view grows as it opens and shrinks as it closes.
#pragma once

#include "ui/window/dlgbase.h"

namespace bw {

class ZoomDialog : public Dlgbase {
public:
    using Dlgbase::Dlgbase;

    // Calls off a closing that is under way, and drops the steps that were to follow it.
    void show() override;
    // It takes no taps while it shrinks, and counts as showing until it has gone.
    void onhide(Callback on_hidden) override;

private:
    void finish_closing();

    bool closing_ = false;
    std::vector<Callback> on_hidden_;
};

} // namespace bw
