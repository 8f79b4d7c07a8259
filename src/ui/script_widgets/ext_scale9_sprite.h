// A nine-slice sprite made from a frame of an interface sheet.
#pragma once

#include "ui/component/abstract_node.h"

#include <string>

namespace bw {

class ExtScale9Sprite final : public AbstractNode {
public:
    // `cap_insets` is the part of the frame that stretches, counted from its top left.
    static std::shared_ptr<ExtScale9Sprite> create(const std::string& sheet, int index, const Rect& cap_insets);

    void setContentSize(Size size) const;
};

} // namespace bw
