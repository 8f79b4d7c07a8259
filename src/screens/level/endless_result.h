// The end of an endless run: it keeps the best score and pays gold for the points. It comes and goes without a slide.
#pragma once

#include "ui/window/dlgbase.h"

namespace bw {

// One gold for every so many points.
inline constexpr int exchangeGold = 10000;

constexpr int endless_gold(int score)
{
    return score > 0 ? score / exchangeGold : 0;
}

class Unlimit final : public Dlgbase {
public:
    Unlimit();

    void show() override;
    // Also enters the run in the player record.
    void setshow(int score) override;

private:
    void setlanguage();
    void exitFun();
    static void shareFun() {}

    ExtLabelFont& highscore;
    ExtLabelFont& reward;
};

} // namespace bw
