// The dialog before a story level: its goal and best stars, and the start for one life.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_Start final : public SlidingDialog {
public:
    yq_Start();

    void show() override;
    void setshow(int level) override;
    void closeFunc() override;

private:
    void show_goal();
    void contineFunc();

    int currlevel = 0;
    ExtLabelFont& npcLabel1;
};

} // namespace bw
