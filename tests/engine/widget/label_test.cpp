/*
 * Checks how labels break, scale, align and draw their text, and when they load or report parts of
 * a font. Line breaks and sizes are computed with an artificial font of even width, so the
 * expected numbers follow from counting characters. Drawing is checked with real glyphs, by
 * measuring the lit pixels of a captured frame.
 */
#include "engine/render/texture_cache.h"
#include "engine/widget/label.h"
#include "support/run_test.h"

#include <glm/common.hpp>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* real_font = "CUI/fonts/hk_48.fnt";

class Labels : public RunTest {
protected:
    // A font whose characters are all 10 wide, on lines 20 high.
    Labels()
    {
        std::string font = "common lineHeight=20\n";
        // The list has no "x", which the test of missing glyphs depends on. A new text for this
        // font may use just these characters.
        for (const char32_t character : std::u32string_view(U" abcdef泡射穿。")) {
            font += "char id=" + std::to_string(std::uint32_t{character}) +
                    " x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0\n";
        }
        write_asset("even.fnt", font);
    }

    // A box height of 0 leaves the height open, and an empty box sets no limit to the width
    // either.
    static std::vector<std::u32string> lines_of(const std::string& text, Size box)
    {
        Label label(text, "even.fnt");
        label.set_box(box);
        std::vector<std::u32string> lines;
        for (const TextLine& line : label.block().lines)
            lines.push_back(line.characters);
        return lines;
    }

    // The box on the screen around everything that is drawn.
    Rect ink()
    {
        run.draw();
        const Bitmap frame = renderer().capture();
        // The corners start crossed over, so the first lit pixel sets both. If nothing is lit, the
        // width and height come out negative.
        Vec2 low{screen_size.width, screen_size.height};
        Vec2 high{0, 0};
        for (int y = 0; y < static_cast<int>(screen_size.height); ++y) {
            for (int x = 0; x < static_cast<int>(screen_size.width); ++x) {
                // Green above 128 counts as ink, so this works for light text on a dark ground.
                if (frame.pixel(x, y).g > 128) {
                    // Rows of the frame count down from the top, and the subtraction turns them
                    // into the scene's upward y.
                    const Vec2 point{x, screen_size.height - static_cast<float>(y)};
                    low = glm::min(low, point);
                    high = glm::max(high, point);
                }
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(Labels, BreakAtSpacesLineEndsAndBetweenChineseCharacters)
{
    // "ab cd" is exactly 50 wide and still fits. The space at the break disappears.
    EXPECT_THAT(lines_of("ab cd ef", {50, 0}), ElementsAre(U"ab cd", U"ef"));
    // Spaces before a line end are dropped and those at its start kept, and the final line end
    // opens no further line.
    EXPECT_THAT(lines_of("ab \n\n cd\n", {}), ElementsAre(U"ab", U"", U" cd"));
    EXPECT_THAT(lines_of("射穿泡泡", {30, 0}), ElementsAre(U"射穿泡", U"泡"));
    // Three characters would fit, but the full stop may not begin a line, so the one before it
    // moves down too.
    EXPECT_THAT(lines_of("射穿泡。", {30, 0}), ElementsAre(U"射穿", U"泡。"));
    EXPECT_THAT(lines_of("abcdef", {40, 0}), ElementsAre(U"abcd", U"ef"));
    EXPECT_THAT(lines_of("abcdef", {40, 100}), ElementsAre(U"abcdef")) << "a word in a closed box shrinks instead";
}

TEST_F(Labels, TakeTheirTextsSizeOrShrinkNoMoreThanTheirBoxNeeds)
{
    Label label("abc def", "even.fnt");
    label.set_text_scale(2);
    // Seven characters of 10 by one line of 20, doubled.
    EXPECT_EQ(label.size(), (Size{140, 40}));

    const struct {
        Size box;
        // The expected scale is the largest, up to 2, at which some way of breaking fits. For 60 x
        // 80 two lines fill the box at 2. For 70 x 25 one line at 1 beats two lines, which would
        // need 0.625. For 45 x 100 the width of three characters gives 45 / 30 = 1.5.
        float scale;
    } cases[] = {{{200, 100}, 2}, {{60, 80}, 2}, {{70, 25}, 1}, {{200, 10}, 0.5}, {{45, 100}, 1.5}};
    for (const auto& [box, scale] : cases) {
        label.set_box(box);
        EXPECT_EQ(label.size(), box);
        EXPECT_NEAR(label.block().scale, scale, 0.01) << box.width << " x " << box.height;
    }
}

TEST_F(Labels, AreDrawnInsideTheirBoxAndAligned)
{
    // One label takes its glyphs from a font file, the other is given a size instead, and both
    // must obey the same box.
    for (const LabelPtr& label : {std::make_shared<Label>("", real_font), std::make_shared<Label>("", 48.f)}) {
        scene().remove_all_children();
        scene().add_child(label);
        label->set_position(screen_centre);
        label->set_box({200, 90});
        const Rect box = label->box_on_screen();

        label->set_text("Pop every pudding, quickly! 射穿所有的布丁泡泡");
        // Ink that equals its own intersection with the box does not stick out anywhere. The width
        // below makes sure that the text was not shrunk to almost nothing.
        EXPECT_EQ(ink().intersection(box), ink()) << label->font();
        EXPECT_GT(ink().width, 150);

        label->set_text("7");
        label->set_align(Align::right);
        EXPECT_NEAR(ink().right(), box.right(), 6);
        EXPECT_NEAR(ink().centre().y, box.centre().y, 5);
    }
}

TEST_F(Labels, ReportAMissingGlyphOrFontOnce)
{
    Label label("axbx", "even.fnt");
    // The missing character occurs twice in the text but counts as one fault.
    EXPECT_EQ(take_faults(), 1);
    EXPECT_TRUE(log.contains("U+0078"));

    write_asset("broken.fnt", "common lineHeight=tall");
    for (const char* path : {"absent.fnt", "broken.fnt"}) {
        label.set_font(path);
        label.set_font(path);
        EXPECT_EQ(take_faults(), 1) << path;
    }
}

TEST_F(Labels, LoadAFontsPageOfChineseGlyphsWithTheFirstOfThem)
{
    const std::string chinese_page = "CUI/fonts/hk_48_chinese.png";
    Label english("Start 123", real_font);
    EXPECT_TRUE(textures().contains("CUI/fonts/hk_48.png"));
    // This has to be checked before the Chinese label exists, as that one loads the page.
    EXPECT_FALSE(textures().contains(chinese_page));
    const auto chinese = std::make_shared<Label>("开始", real_font);
    EXPECT_TRUE(textures().contains(chinese_page));
    chinese->set_position(screen_centre);
    scene().add_child(chinese);
    EXPECT_GT(ink().width, 60);

    // A page that is missing is reported once, at the first need of it, and its glyphs draw nothing.
    write_asset("two.fnt", "common lineHeight=20\npage id=0 file=\"none.png\"\npage id=1 file=\"gone.png\"\n"
                           "char id=97 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=10 page=1\n");
    // The first page is wanted as soon as the font is, even for an empty text, so its absence is
    // reported here.
    Label missing("", "two.fnt");
    EXPECT_EQ(take_faults(), 1);
    missing.set_text("aa");
    missing.set_text("a");
    EXPECT_EQ(take_faults(), 1);
    EXPECT_TRUE(log.contains("gone.png"));
}

TEST(Utf8, MalformedSequencesBecomeQuestionMarks)
{
    EXPECT_EQ(decode_utf8("a×泡😀"), U"a×泡😀");
    // A stray continuation byte, a sequence cut short after two bytes, an impossible byte and a
    // lone lead byte at the end give one mark each, and the letter after a broken sequence
    // survives.
    EXPECT_EQ(decode_utf8("\x80z\xE6\xB3z\xFF\xE6"), U"?z?z?\?");
}

} // namespace
