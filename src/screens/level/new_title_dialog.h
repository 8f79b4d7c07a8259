// The popup that announces a new title. Either of its buttons pays the title's reward, once.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_NewTitle final : public SlidingDialog {
public:
    yq_NewTitle();

    // For the stored title.
    void show() override;
    // Only fills the popup.
    void setshow(int title) override;

private:
    void getFunc();
    void shardeFunc() { getFunc(); }

    ExtLabelFont& nameTitle;
};

} // namespace bw
