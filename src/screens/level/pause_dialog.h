// The pause dialog: resume, retry for a life, or leave for the map.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_Pause final : public SlidingDialog {
public:
    yq_Pause();

    // Resumes.
    void closeFunc() override;

private:
    void tryFunc();
    void levelFunc();
};

} // namespace bw
