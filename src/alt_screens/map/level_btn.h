// A level marker of the alternative map. Each one opens its level, reached or not, and none shows its number.
#pragma once

#include "ui/widget_names.h"

namespace bw {

class levelBtn {
public:
    // A copy of the home layout's "Panel_Item".
    static levelBtn create(const Node& model, const Callback& on_tap);

    // Shows the one button that fits the level.
    void setLevelType(int level) const;
    void showStarNum(int level) const;
    void setLevelText(int level) const { lable_level->set_number(level); }
    void openLevelLock(int /*level*/, int /*stars*/, int /*stars_needed*/) const {}
    void release() { *this = {}; }

    NodePtr view;
    LabelPtr lable_level;
};

} // namespace bw
