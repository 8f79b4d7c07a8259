/*
 * Plays touches on buttons, check boxes and scrolling views and checks what the widgets tell their
 * listeners and where the content ends up. Widgets stand in the middle of the screen, at (320,
 * 568), where gestures begin too. A list of ten rows is 1000 high in a view of 400, so it can
 * scroll by 600, and the expected percentages are shares of that.
 */
#include "engine/scene/input.h"
#include "engine/widget/button.h"
#include "engine/widget/scroll_view.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;

namespace {

constexpr Color red{255, 0, 0};

class Widgets : public RunTest {
protected:
    template <class Kind>
    std::shared_ptr<Kind> place(Size size)
    {
        auto widget = scene().add<Kind>();
        widget->set_size(size);
        widget->set_position(screen_centre);
        return widget;
    }

    // Ten buttons 100 high in a view 400 high.
    ListViewPtr make_list()
    {
        auto list = place<ListView>({300, 400});
        for (int row = 0; row < 10; ++row) {
            const auto button = std::make_shared<Button>();
            button->set_size({300, 100});
            button->on_tap([this, row] { tapped.push_back(row); });
            list->add_row(button);
        }
        return list;
    }

    // The finger starts at the centre and moves once per step. Resting before the lift lets its
    // speed die away, while a rest of 0 releases it as a flick.
    void drag(Vec2 each_step, int steps, int rest_before_lifting)
    {
        Vec2 finger = screen_centre;
        touch(began, finger);
        for (int done = 0; done < steps; ++done) {
            touch(moved, finger += each_step);
            step();
        }
        step(rest_before_lifting);
        touch(ended, finger);
    }

    std::vector<int> tapped;
};

TEST_F(Widgets, HearOnlyTouchesThatBeginOnThemAndEndOnlyInside)
{
    std::vector<TouchPhase> heard;
    const auto button = place<Button>({100, 100});
    button->set_touch_listener([&](TouchPhase phase) { heard.push_back(phase); });

    tap({10, 10});
    tap(screen_centre);
    // 80 to the side is beyond the button's half width of 50, so the touch ends as cancelled.
    drag({80, 0}, 1, 0);
    EXPECT_THAT(heard, ElementsAre(began, ended, began, moved, cancelled));

    heard.clear();
    const auto cover = place<Widget>(screen_size);
    cover->set_touch_enabled(true);
    tap(screen_centre);
    cover->set_touch_enabled(false);
    button->set_enabled(false);
    tap(screen_centre);
    button->set_enabled(true);
    // The clone lies on top and takes the touch, although it has nobody to tell.
    scene().add_child(button->clone());
    tap(screen_centre);
    EXPECT_THAT(heard, ElementsAre()) << "covered, disabled, and under a clone that has no listener";
}

TEST_F(Widgets, AButtonGivesWithoutTouchingItsScale)
{
    const auto button = place<Button>({100, 100});
    button->set_background(red);
    button->set_scale(2);
    // Scaled by 2 the button reaches 100 from its centre, so this point is 4 inside the edge, and
    // a press that shrinks the picture by more than 4 percent uncovers it.
    const Vec2 near_edge = screen_centre + Vec2{96, 0};

    touch(began, near_edge);
    wait(0.5);
    EXPECT_NE(color_at(near_edge), red);
    EXPECT_EQ(button->scale(), Vec2(2, 2));
    touch(ended, near_edge);
    wait(1);
    EXPECT_EQ(color_at(near_edge), red);
}

TEST_F(Widgets, ACheckBoxSwitchesOnTapsAndTellsOnlyOfThose)
{
    std::vector<bool> told;
    const auto box = place<CheckBox>({64, 64});
    box->on_switch([&](bool selected) { told.push_back(selected); });
    // A change made by code is not told. The drag further down is lifted outside the box, so it
    // does not switch either.
    box->set_selected(true);
    tap(screen_centre);
    drag({200, 0}, 1, 0);
    tap(screen_centre);
    EXPECT_THAT(told, ElementsAre(false, true));
}

TEST_F(Widgets, ADragFromAButtonScrollsInsteadOfTapping)
{
    const auto list = make_list();
    // The finger wanders 8 in all, which is still a tap.
    drag({0, -4}, 2, 0);
    EXPECT_THAT(tapped, ElementsAre(2)) << "a finger may tremble";

    // 20 moves of 15 scroll by 300 of 600, and the rest of 30 steps keeps the list from gliding
    // on.
    drag({0, 15}, 20, 30);
    wait(1);
    EXPECT_NEAR(list->percent(), 50, 0.1);
    tap(screen_centre + Vec2{0, 10});
    // The third row has been scrolled to this height, but the view ends at y 768 and clips it.
    tap(screen_centre + Vec2{0, 250});
    EXPECT_THAT(tapped, ElementsAre(2, 4)) << "rows outside the view take no taps";
}

TEST_F(Widgets, AFlickGlidesOnUntilATouchStopsIt)
{
    const auto list = make_list();
    drag({0, 20}, 5, 0);
    const float released = list->percent();
    step(5);
    const float caught = list->percent();
    EXPECT_GT(caught, released + 10);

    // The touch that halts the gliding is used up by that and does not count as a tap on the row
    // beneath.
    tap(screen_centre);
    wait(1);
    EXPECT_EQ(list->percent(), caught);
    EXPECT_THAT(tapped, ElementsAre());

    input().wheel(screen_centre, 30);
    wait(3);
    EXPECT_EQ(list->percent(), 0);
}

TEST_F(Widgets, ScrollingToAPercentFollowsAContentThatIsResizedMeanwhile)
{
    int events = 0;
    const auto view = place<ScrollView>({300, 400});
    // The order matters: the scroll begins before the content has its size, so its goal must be
    // worked out anew while it runs.
    view->scroll_to_percent(100, 0.1);
    view->set_content_size({300, 1000});
    view->on_scroll([&] { ++events; });
    // At -600 the top of the content meets the top of the view, and at 0 the bottoms meet.
    EXPECT_EQ(view->content().position().y, -600);
    wait(0.1);
    EXPECT_EQ(view->content().position().y, 0);
    EXPECT_EQ(events, 6);
}

TEST_F(Widgets, AListKeepsItsRowsInOrderFromTheTop)
{
    const auto list = make_list();
    const auto first = std::make_shared<Node>(Size{100, 50});
    list->insert_row(first, 0);
    // The view's top is at 768, so a row 50 high starts at 718, and a width of 100 is centred in
    // 300 from x 170 on.
    EXPECT_EQ(first->box_on_screen(), (Rect{270, 718, 100, 50}));
    // Just below the new row, where the first button has moved to.
    tap({320, 700});
    EXPECT_THAT(tapped, ElementsAre(0));

    list->scroll_to_percent(100);
    list->clear();
    // Clearing also takes back the scrolling: the content shrinks to the view and lies exactly on
    // it.
    EXPECT_EQ(list->content().box_on_screen(), list->box_on_screen());
}

} // namespace
