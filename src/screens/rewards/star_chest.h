// The star chest, which pays gold from a table. Whoever shows it calls set_data next; until then it is empty.
#pragma once

#include "ui/window/sliding_dialog.h"

#include <optional>

namespace bw {

class yq_Awardbox final : public SlidingDialog {
public:
    yq_Awardbox();

    void show() override;
    // A chest from 1 to 12 at a level from 1 to 3. Taking it switches off the button that opened it.
    void set_data(int chest, int level, const ButtonPtr& opener);

private:
    struct Contents {
        int index;
        int box_level;
        int goldnum;
        std::weak_ptr<Button> btn;
    };

    void getFunc();
    void show_gold();
    void on_closed() override;

    ExtLabelFont& tipsLabel;
    std::optional<Contents> contents_;
};

} // namespace bw
