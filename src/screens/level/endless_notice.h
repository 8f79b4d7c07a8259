// The notice that the endless mode is open, which leads on to its entry.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class LimitTips final : public SlidingDialog {
public:
    LimitTips();

private:
    void beginFun();
    void exitFun() { close(); }
};

} // namespace bw
