// A text in UTF-8. Given a box, it wraps and then shrinks so that it never spills; without one it takes the text's
// size.
#pragma once

#include "engine/widget/font.h"
#include "engine/widget/text_layout.h"
#include "engine/widget/widget.h"

namespace engine {

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

class Label final : public Widget {
public:
    Label() = default;
    // In a bitmap font.
    Label(std::string text, const std::string& font_path);
    // In the system font, which is white until it is tinted.
    Label(std::string text, float font_size);

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    void set_number(long long number) { set_text(std::to_string(number)); }

    // The path of a bitmap font.
    std::string font() const { return font_ ? font_->name() : ""; }
    void set_font(const std::string& path);
    void set_system_font(float size);

    // How large the text is where it has room. Unlike the node's scale, it leaves the box as it is.
    float text_scale() const { return text_scale_; }
    void set_text_scale(float scale);

    // A side that is 0 follows the text.
    Size box() const { return box_; }
    void set_box(Size box);
    void set_align(Align align) { align_ = align; }
    void set_vertical_align(VerticalAlign align) { vertical_align_ = align; }
    // Whether a line may end inside a word.
    void set_breaks_words(bool breaks);

    // The lines as they are drawn.
    const TextBlock& block() const { return block_; }

private:
    NodePtr copy() const override { return std::make_shared<Label>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;
    void lay_out();

    std::string text_;
    FontPtr font_;
    float text_scale_ = 1;
    Size box_;
    Align align_ = Align::centre;
    VerticalAlign vertical_align_ = VerticalAlign::middle;
    bool breaks_words_ = false;
    TextBlock block_;
};

using LabelPtr = std::shared_ptr<Label>;

} // namespace engine
