/*
 * Turns a string into placed glyphs. A change of text, font, scale, box or word breaking runs
 * lay_out, which keeps the wrapped lines and their final scale in block_ and sizes the widget.
 * Drawing walks those stored lines and applies the alignments as it goes, so a new alignment needs
 * no new layout.
 */
#include "engine/widget/label.h"

namespace engine {
namespace {

// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float share_before(Alignment alignment)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label::Label(std::string text, const std::string& font_path) : text_(std::move(text))
{
    set_font(font_path);
}

Label::Label(std::string text, float font_size) : text_(std::move(text))
{
    set_system_font(font_size);
}

void Label::set_text(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    lay_out();
}

void Label::set_font(const std::string& path)
{
    font_ = Font::bitmap(path);
    lay_out();
}

void Label::set_system_font(float size)
{
    font_ = Font::system(size);
    lay_out();
}

void Label::set_text_scale(float scale)
{
    text_scale_ = scale;
    lay_out();
}

void Label::set_box(Size box)
{
    box_ = box;
    lay_out();
}

void Label::set_breaks_words(bool breaks)
{
    breaks_words_ = breaks;
    lay_out();
}

void Label::lay_out()
{
    block_ = font_ ? lay_out_text(text_, *font_, text_scale_, box_, breaks_words_) : TextBlock{};
    // A positive side of the box wins; a side of 0 takes the text's.
    set_size({box_.width > 0 ? box_.width : block_.size.width, box_.height > 0 ? box_.height : block_.size.height});
}

void Label::draw(Renderer& renderer, const DrawState& state)
{
    Widget::draw(renderer, state);
    const float scale = block_.scale;
    // With y upwards, a block 40 high in the middle of a height of 100 starts at 100 - 60 * 0.5 =
    // 70.
    float top = size().height - (size().height - block_.size.height) * share_before(vertical_align_);
    for (const TextLine& line : block_.lines) {
        float pen = (size().width - line.width * scale) * share_before(align_);
        for (const char32_t character : line.characters) {
            const Glyph& glyph = font_->glyph(character);
            const auto [width, height] = glyph.picture.size();
            // Glyph offsets run downwards from the line's top, so the target's lower edge is found
            // by subtracting both offset and height.
            const Rect target{pen + glyph.offset.x * scale, top - (glyph.offset.y + height) * scale, width * scale,
                              height * scale};
            glyph.picture.draw(renderer, target, state);
            pen += glyph.advance * scale;
        }
        top -= font_->line_height() * scale;
    }
}

} // namespace engine
