// The quit confirmation, over the title screen.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class DlgIsExit final : public SlidingDialog {
public:
    DlgIsExit();

private:
    void okFun();
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the back key, and so closeFunc, stays with the title screen.
    void closeFun() { close(); }
    void on_closed() override;
};

} // namespace bw
