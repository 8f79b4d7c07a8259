// The list of the titles that stars earn, with the player's progress towards each. It pays none of their rewards.
#pragma once

#include "player/rewards.h"
#include "ui/window/sliding_dialog.h"

#include <span>

namespace bw {

// In whole percent, rounded down.
constexpr int title_progress(int stars, int stars_needed)
{
    return stars >= stars_needed ? 100 : stars * 100 / stars_needed;
}

class yq_Title final : public SlidingDialog {
public:
    yq_Title();

    void show() override;
    // Rebuilds the list, unless there are no rows.
    void setdata(std::span<const TitleRecord> rows);

private:
    // The share button, which pays once a day.
    void getFunc();
    void backFunc() { closeFunc(); }
    void on_closed() override;

    ListViewPtr scorllview;
    ExtLabelFont& CurrentName;
};

} // namespace bw
