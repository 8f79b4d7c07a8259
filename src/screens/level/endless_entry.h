// The dialog before an endless run: the best score, the rules, and the start for one life.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class EnterUnlimit final : public SlidingDialog {
public:
    EnterUnlimit();

    void show() override;

private:
    void beginFun();
    void exitFun() { close(); }
};

} // namespace bw
