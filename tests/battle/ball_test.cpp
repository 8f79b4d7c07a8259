// The bubbles outside a level: their pictures, and the two that are only for show.
#include "battle/battle_manager.h"
#include "battle/bubbles/loose_balls.h"
#include "support/run_test.h"

using namespace bw;

namespace {

class Ball : public RunTest {
protected:
    // googletest builds a new fixture for each test, so init() has run before any bubble is made.
    Ball() { BattleManager::init(); }
};

TEST_F(Ball, ShowsThePictureOfWhatWasSetLast)
{
    ball bubble;
    const auto shown = [&] { return bubble.getfaceimg()->picture().path(); };
    // With a single entry in the list the random pick is certain to be colour_4.
    BattleManager::ranballist() = {BallFace::colour_4};
    bubble.setface(BallFace::random);
    bubble.set_type(BallType::small_bomb);
    // Going back to normal keeps colour_4 as the face, yet the picture stays that of the bomb.
    bubble.set_type(BallType::normal);
    EXPECT_EQ(bubble.getface(), BallFace::colour_4);
    EXPECT_EQ(shown(), "CUI/images/bomb.png");

    // The file number is not always the code: 17 shares the picture of 23, and 12 uses 0.png.
    for (const auto& [code, file] : {std::pair{23, "23.png"}, {17, "23.png"}, {12, "0.png"}, {5, "5.png"}}) {
        bubble.setface(static_cast<BallFace>(code));
        EXPECT_EQ(shown(), std::string("CUI/images/") + file) << code;
    }
}

TEST_F(Ball, ADetachedCopyStandsInUntilTheBubbleIsShown)
{
    ball bubble;
    bubble.init_face(BallFace::colour_2);
    bubble.set_parent(scene());
    EXPECT_FALSE(bubble.get_view()->visible());
    EXPECT_EQ(scene().children().size(), 2u);
    bubble.set_visible(true);
    EXPECT_EQ(scene().children(), std::vector{bubble.get_view()});
}

TEST_F(Ball, LooseOnesRemoveThemselves)
{
    fallball sinking;
    riseball rising;
    riseball tapped;
    std::vector<riseball*> afloat{&rising, &tapped};
    for (ball* bubble : std::initializer_list<ball*>{&sinking, &rising, &tapped}) {
        bubble->set_parent(scene());
        bubble->set_position({40, 300});
    }
    sinking.go_fall();
    for (riseball* bubble : afloat) {
        // The bubble takes itself out of this same vector later, so `afloat` must outlive it.
        bubble->setlist(afloat);
        bubble->go_move();
    }

    EXPECT_FALSE(tapped.check_hit({40, 300}));
    EXPECT_TRUE(tapped.check_hit({400, 940}));
    // Enough for the tapped one to leave the list and the sinking one to drop its view, while the
    // untouched one is still rising.
    wait(0.4);
    EXPECT_EQ(afloat, std::vector{&rising});
    EXPECT_FALSE(sinking.get_view());
    wait(20);
    EXPECT_TRUE(scene().children().empty());
}

} // namespace
