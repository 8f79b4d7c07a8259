// A text in the system font with a thin black outline, centred on its view.
#pragma once

#include "ui/component/abstract_node.h"
#include "ui/widget_names.h"

namespace bw {

class ExtLabelTTF final : public AbstractNode {
public:
    // The system font stands in for any font name, and the label takes its text's size whatever the dimensions.
    static std::shared_ptr<ExtLabelTTF> create(std::string text, const std::string& font, float size, Color color,
                                               Size dimensions);
    // A texture to lay beneath the label.
    static NodePtr createStroke(const Label& label, float size, Color color);

    // The outline keeps the text that it was drawn from.
    void setString(std::string text) const { labelTTF->set_text(std::move(text)); }

    LabelPtr labelTTF;
};

} // namespace bw
