/*
 * Decodes a text once, cuts it greedily into lines by the advances of its glyphs, and searches by
 * halving for the largest scale that fits. Every scale tried needs a complete new set of lines,
 * because the breaks move with it. Line widths stay unscaled throughout, while the size of a block
 * is scaled.
 */
#include "engine/widget/text_layout.h"

#include "engine/widget/font.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace engine {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
// Each halves what is left of the doubt about the scale.
constexpr int fitting_rounds = 10;

constexpr std::u32string_view never_first = U"，。、！？：；）》」』”’…,.!?:;)%";
constexpr std::u32string_view never_last = U"（《「『“‘￥(";

bool is_chinese(char32_t character)
{
    // Everything from the CJK radicals upwards counts, so kana, Hangul and emoji may break like
    // Chinese characters.
    return character >= U'\u2E80';
}

bool may_break_between(char32_t before, char32_t after)
{
    // These bans come first and so overrule the rule for Chinese below. A space stays with the
    // line before it: "ab cd" can break before the c but not after the b.
    if (after == U' ' || never_first.find(after) != std::u32string_view::npos ||
        never_last.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || is_chinese(before) || is_chinese(after);
}

class LineBreaker {
public:
    LineBreaker(Font& font, bool breaks_words, bool splits_long_words)
        : font_(&font), breaks_words_(breaks_words), splits_long_words_(splits_long_words)
    {
    }

    // The scale must be above 0, since it divides. The loop ends because first_line_length takes
    // at least one character of a text that is not empty. A line break at the very end adds no
    // empty line.
    TextBlock block(std::u32string_view text, float scale, float box_width) const
    {
        TextBlock block{.scale = scale};
        while (!text.empty()) {
            const std::size_t length = first_line_length(text, box_width / scale);
            block.lines.push_back(line_of(text.substr(0, length)));
            block.size.width = std::max(block.size.width, block.lines.back().width * scale);
            text.remove_prefix(length);
        }
        block.size.height = static_cast<float>(block.lines.size()) * font_->line_height() * scale;
        return block;
    }

private:
    // With the spaces or the line break that end it.
    std::size_t first_line_length(std::u32string_view text, float room) const
    {
        std::size_t last_break = 0;
        float width = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == U'\n')
                return at + 1;
            // A break at 0 would give an empty line, so 0 can stand for "none found yet".
            if (at > 0 && (breaks_words_ || may_break_between(text[at - 1], text[at])))
                last_break = at;
            width += font_->glyph(text[at]).advance;
            // Spaces may hang over the edge, as line_of drops them. With advances of 10 and a room
            // of 50, "hello world" goes on past the space to the w and then breaks at 6.
            if (width <= room || text[at] == U' ')
                continue;
            if (last_break > 0)
                return last_break;
            // Keeps one character on the line even if it alone is too wide. Without splitting, the
            // word runs on to the next break, and the excess width makes lay_out_text try a
            // smaller scale.
            if (splits_long_words_ && at > 0)
                return at;
        }
        return text.size();
    }

    TextLine line_of(std::u32string_view characters) const
    {
        // For a line of nothing but spaces the search gives npos, and adding 1 wraps it to 0,
        // which leaves the line empty.
        TextLine line{std::u32string(characters.substr(0, characters.find_last_not_of(U" \n") + 1))};
        for (const char32_t character : line.characters)
            line.width += font_->glyph(character).advance;
        return line;
    }

    Font* font_;
    bool breaks_words_;
    bool splits_long_words_;
};

} // namespace

std::u32string decode_utf8(std::string_view text)
{
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at++]);
        // The leading ones give the length of the sequence: 0 for ASCII, 1 for a stray
        // continuation byte. 0xE4 has three, so its low four bits are kept, and E4 B8 AD becomes
        // U+4E2D.
        const int length = std::countl_one(first);
        char32_t character = first & (0x7FU >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that a cut sequence does not
        // swallow the character after it.
        for (; read < length && at < text.size() && continues(text[at]); ++read)
            character = character << 6 | (text[at++] & 0x3F);
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += sound ? character : U'?';
    }
    return characters;
}

TextBlock lay_out_text(std::string_view text, Font& font, float scale, Size box, bool breaks_words)
{
    // Written as a negation so that NaN is caught too.
    if (!(scale > 0))
        return {};
    const std::u32string characters = decode_utf8(text);
    const Size room{box.width > 0 ? box.width : unlimited, box.height > 0 ? box.height : unlimited};
    // Where the text may grow downwards, a word that is too long is split rather than everything shrunk.
    const LineBreaker breaker(font, breaks_words, room.height == unlimited);
    const auto at_scale = [&](float tried) { return breaker.block(characters, tried, room.width); };
    const auto fits = [room](const TextBlock& block) {
        return block.size.width <= room.width && block.size.height <= room.height;
    };

    if (TextBlock whole = at_scale(scale); fits(whole))
        return whole;
    // From here on best fits and too_large does not. From a scale of 1 the first try is 0.5, then
    // 0.25 or 0.75, and after ten rounds the gap is 1/1024. If nothing fits, the block returned
    // has scale 0 and no lines.
    TextBlock best{.scale = 0};
    float too_large = scale;
    for (int round = 0; round < fitting_rounds; ++round) {
        TextBlock tried = at_scale((best.scale + too_large) / 2);
        if (fits(tried))
            best = std::move(tried);
        else
            too_large = tried.scale;
    }
    return best;
}

} // namespace engine
