// The end of a story level that was lost and given up: retry for a life, or back to the map.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_Lost final : public SlidingDialog {
public:
    yq_Lost();

    void show() override;
    void setshow(int score) override;
    // To the map.
    void closeFunc() override;

private:
    void tryFunc();
};

} // namespace bw
