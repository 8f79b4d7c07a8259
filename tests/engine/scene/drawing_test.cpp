/*
 * Draws small scenes through the engine and compares single pixels with the colours that the
 * geometry predicts. Points count from the lower left corner of the screen, but a captured frame
 * counts its rows from the top, so reading one directly needs a flip. Several tests lay down a
 * blue layer first, so that blue means nothing else was drawn there. The last two look at the
 * texture cache and at the faults that bad pictures leave.
 */
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/radial_progress.h"
#include "engine/scene/sprite.h"
#include "support/run_test.h"

namespace engine {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
const std::string bubble = "CUI/images/1.png";

using Drawing = RunTest;

TEST_F(Drawing, FollowsZOrderThenTheOrderOfAdding)
{
    const auto parent = scene().add<ColorLayer>(red, Size{100, 100});
    // The child is wider than its parent, so both effects of z order -1 show: hidden behind red at
    // x 50, and seen alone at x 150.
    parent->add_child(std::make_shared<ColorLayer>(blue, Size{200, 100}), -1);
    EXPECT_EQ(color_at({50, 50}), red);
    EXPECT_EQ(color_at({150, 50}), blue);

    const auto later = scene().add<ColorLayer>(green, Size{100, 100});
    EXPECT_EQ(color_at({50, 50}), green);
    later->set_z_order(-1);
    EXPECT_EQ(color_at({50, 50}), red);
}

TEST_F(Drawing, ChildrenInheritPlacementTintOpacityAndClipping)
{
    scene().add<ColorLayer>(blue);
    const auto arm = scene().add(Size{100, 10});
    arm->set_position({300, 500});
    arm->set_rotation(90);
    arm->set_scale(2);
    arm->set_tint(green);
    // Turned and doubled, local (x, y) lands on (300 + 2y, 500 - 2x). The point (310, 150) is
    // therefore local (175, 5), on this child of 200 but past the arm's own 100.
    arm->add<ColorLayer>(Color{}, Size{200, 10});
    EXPECT_EQ(color_at({310, 150}), green) << "turned clockwise, it hangs down";

    // The cut falls at local x 100, which is screen y 300, so y 150 turns blue while y 350, local
    // x 75, stays green.
    arm->set_clips_children(true);
    EXPECT_EQ(color_at({310, 150}), blue);
    EXPECT_EQ(color_at({310, 350}), green);

    arm->set_opacity(128);
    EXPECT_NEAR(color_at({310, 350}).g, 128, 2);
}

TEST_F(Drawing, RadialProgressSweepsClockwiseFromTheTop)
{
    scene().add<ColorLayer>(blue);
    const auto dial = scene().add<RadialProgress>(bubble);
    dial->set_position({100, 100});
    // 30 percent of a full turn is 108 degrees. Seen from the centre, the points below lie at 45,
    // about 166 and 315 degrees clockwise from the top, so just the first is swept.
    dial->set_percent(30);
    EXPECT_NE(color_at({115, 115}), blue);
    EXPECT_EQ(color_at({105, 80}), blue);
    EXPECT_EQ(color_at({85, 115}), blue);
}

// Cut at the screen's edges, the picture is drawn by another sampler than whole, which may round a point to the next
// texel, but no more.
TEST_F(Drawing, ATurnedPictureThatSticksOutOfTheScreenShowsTheSamePartOnIt)
{
    scene().add<ColorLayer>(blue);
    const auto turned = scene().add<Sprite>(bubble);
    turned->set_rotation(2);
    turned->set_scale(6);
    std::vector<Vec2> offsets;
    for (float x = -180; x <= 180; x += 30) {
        for (float y = -180; y <= 180; y += 30)
            offsets.push_back({x, y});
    }
    const auto colors_around = [&](Vec2 place) {
        turned->set_position(place);
        run.draw();
        const Bitmap frame = renderer().capture();
        std::vector<std::optional<Color>> colors;
        for (const Vec2 offset : offsets) {
            const Vec2 point = place + offset;
            const bool on_screen =
                point.x >= 0 && point.y >= 0 && point.x < screen_size.width && point.y < screen_size.height;
            colors.push_back(on_screen ? std::optional(frame.pixel(static_cast<int>(point.x),
                                                                   static_cast<int>(screen_size.height - 1 - point.y)))
                                       : std::nullopt);
        }
        return colors;
    };
    // Around this place the offsets span x 220 to 580 and y 320 to 680, all on the screen of 640
    // by 1136. So each entry of whole holds a colour, and the loop below needs to test cut alone
    // before it dereferences both.
    const std::vector<std::optional<Color>> whole = colors_around({400, 500});
    for (const Vec2 place : {Vec2{100, 500}, Vec2{150, 1100}, Vec2{600, 40}}) {
        const std::vector<std::optional<Color>> cut = colors_around(place);
        int compared = 0;
        int difference = 0;
        for (std::size_t at = 0; at < offsets.size(); ++at) {
            if (!cut[at])
                continue;
            compared += 3;
            difference += std::abs(cut[at]->r - whole[at]->r) + std::abs(cut[at]->g - whole[at]->g) +
                          std::abs(cut[at]->b - whole[at]->b);
        }
        EXPECT_GT(compared, 100);
        EXPECT_LT(difference / compared, 8) << place.x << ' ' << place.y;
    }
}

TEST_F(Drawing, NineSliceKeepsItsCorners)
{
    scene().add<ColorLayer>(blue);
    const auto pill = scene().add<Sprite>(bubble);
    pill->set_insets({32, 32, 32, 32});
    pill->set_size({400, 400});
    pill->set_anchor({0, 0});
    EXPECT_EQ(color_at({3, 3}), blue);
    // Stretched as a whole, the circle would have a radius of 200, and (20, 20) lies about 255
    // from its centre at (200, 200).
    EXPECT_NE(color_at({20, 20}), blue) << "a plainly stretched circle would not reach here";
}

TEST_F(Drawing, TheCacheDropsOnlyTexturesThatNothingUses)
{
    scene().add<Sprite>(bubble);
    textures().load("CUI/images/2.png");
    textures().drop_unused();
    EXPECT_TRUE(textures().contains(bubble));
    EXPECT_FALSE(textures().contains("CUI/images/2.png"));
}

TEST_F(Drawing, ABadPictureIsReportedWithItsPathAndDrawsNothing)
{
    write_asset("text.png", "not a picture");
    // The length is passed because the bytes contain zeros, and a plain C string would end at the
    // first.
    write_asset("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24));
    for (const std::string path : {"absent.png", "text.png", "cut.png", "../assets/CUI/images/1.png"}) {
        scene().add<Sprite>(path);
        run.draw();
        // The second draw must add no fault: a picture that failed once is not reported again.
        run.draw();
        EXPECT_EQ(take_faults(), 1) << path;
        EXPECT_TRUE(log.contains(path + ": "));
    }
}

} // namespace
} // namespace engine
