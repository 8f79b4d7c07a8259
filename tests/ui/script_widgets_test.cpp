/*
 * Puts widgets into a scene, sends touches at fixed screen points and judges the result by pixel
 * colours, positions, sounds and callback counts. A test keeps the widget's handle while the scene
 * gets its view, and places the widget before touching or sampling it. Where time matters, the
 * test steps the clock itself.
 */
#include "engine/audio/audio.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/render_texture.h"
#include "shell/game_manager.h"
#include "support/run_test.h"
#include "support/swatches.h"
#include "ui/component/component_util.h"
#include "ui/script_widgets/activity_button.h"
#include "ui/script_widgets/ext_label_ttf.h"
#include "ui/script_widgets/ext_scale9_sprite.h"
#include "ui/script_widgets/menu_buttons.h"
#include "ui/script_widgets/scroll_bar.h"
#include "ui/script_widgets/ui_frame_table.h"

namespace bw {
namespace {

using engine::blue;
using engine::green;
using engine::red;

using ScriptWidgets = RunTest;
constexpr Vec2 spot{100, 100};
constexpr Vec2 elsewhere{500, 900};

TEST_F(ScriptWidgets, ASheetButtonShowsItsFramesAndFiresOnAReleaseInside)
{
    engine::add_swatch("ui/test_2.png", {red, green, blue});
    // The frames start at x 0, 20 and 40, so they show red, green and blue in turn, and the third
    // is drawn 30 to the right. A number not listed, such as 4, gives an empty result.
    write_asset("ui/test.json", R"({"1": [2,0,0,20,20,0,0], "2": [2,20,0,20,20,0,0], "3": [2,40,0,20,20,30,0]})");
    EXPECT_FALSE(UIFrameTable::GetUIFrame("test", 4));
    const auto button = ExtSimpleButton::create("test", 1, 2, 3);
    scene().add_child(button->view.ptr());
    button->setPosition(spot);
    int taps = 0;
    button->setTouchClickFun([&](AbstractNode& widget) { taps += &widget == button.get(); });

    touch(TouchPhase::began, spot);
    EXPECT_EQ(color_at(spot), green);
    touch(TouchPhase::moved, elsewhere);
    EXPECT_EQ(color_at(spot), red);
    touch(TouchPhase::ended, elsewhere);
    tap(spot);
    EXPECT_EQ(taps, 1);

    button->unregisterScriptTapHandler();
    tap(spot);
    EXPECT_EQ(taps, 1);
    button->image->set_usable(false);
    EXPECT_EQ(color_at(spot + Vec2{30, 0}), blue) << "the disabled frame has an offset";

    EXPECT_EQ(ComponentUtil::createFastRed1()->image->size(), (Size{96, 64}));
    EXPECT_EQ(ComponentUtil::createScale9Sprite1()->view->size(), (Size{61, 61}));
}

TEST_F(ScriptWidgets, AnImageButtonClicksByTheSettingAndMayBeDestroyedByItsCallback)
{
    auto button = ComponentUtil::createMenuItemImage("CUI/kit/coin.png", "CUI/kit/star.png");
    scene().add_child(button->view.ptr());
    button->setPosition(spot);
    GameManager::setEffSongState(false);
    tap(spot);
    EXPECT_TRUE(engine::audio().recent_effects().empty());

    button->onTouchBegan(spot);
    // A move of exactly 10 units, the length of {6, 8}, keeps the press; about 10.6 for {7, 8}
    // ends it, and coming back does not restore it. The distance counts from where the touch
    // began.
    button->onTouchMoved(spot + Vec2{6, 8});
    EXPECT_TRUE(button->getisdown());
    button->onTouchMoved(spot + Vec2{7, 8});
    button->onTouchMoved(spot);
    EXPECT_FALSE(button->getisdown());

    GameManager::setEffSongState(true);
    // Drops the handle while the button's own click is still running; the empty scene below shows
    // that the view went too.
    button->setTouchClickFun([&](AbstractNode&) { button = nullptr; });
    tap(spot);
    EXPECT_EQ(engine::audio().recent_effects().size(), 1U);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(ScriptWidgets, ARenderTextureBlendsItsStampsAndLeavesTheRestClear)
{
    scene().add<engine::ColorLayer>(blue);
    const auto texture = scene().add<engine::RenderTexture>(Size{100, 100});
    texture->set_position({50, 50});
    texture->stamp(engine::ColorLayer(red, {20, 20}), {{0, 0}, {0, 60}}, engine::Blend::normal);
    // Red covers x 0 to 20 and this green x 10 to 30: they add up to yellow at x 15, and green
    // stands alone at x 25.
    texture->stamp(engine::ColorLayer(green, {20, 20}), {{10, 0}}, engine::Blend::additive);
    EXPECT_EQ(color_at({5, 70}), red);
    EXPECT_EQ(color_at({15, 10}), (Color{255, 255, 0}));
    EXPECT_EQ(color_at({25, 10}), green);
    EXPECT_EQ(color_at({60, 60}), blue);
}

TEST_F(ScriptWidgets, AnOutlineLiesUnderItsTextAndKeepsTheFirstOne)
{
    scene().add<engine::ColorLayer>(blue);
    const auto label = ComponentUtil::CreateLabelTTF("I", "any", 200, red);
    scene().add_child(label->view.ptr());
    label->setPosition(screen_centre);
    EXPECT_EQ(color_at(screen_centre), red);
    // The outline keeps the shape of the first string, so with the red text gone its black shows
    // here instead of the blue behind.
    label->setString("");
    EXPECT_EQ(color_at(screen_centre), (Color{0, 0, 0}));
}

TEST_F(ScriptWidgets, AScrollBarShowsAroundATouchWithoutTakingIt)
{
    const auto list = scene().add<ScrollView>();
    list->set_size({200, 300});
    list->set_position({100, 150});
    list->set_content_size({200, 1200});
    const auto bar = ComponentUtil::createScrollBar(list);
    scene().add_child(bar->view.ptr());
    const auto thumb_y = [&] { return bar->ScrollBarpoint->position().y; };
    const float lowest = bar->ScrollBarpoint->size().height;
    const float highest = bar->ScrollBarbg->size().height - lowest;
    EXPECT_FLOAT_EQ(bar->view->box_on_screen().height, 300);

    tap(elsewhere);
    EXPECT_FALSE(bar->view->visible());
    touch(TouchPhase::began, spot);
    // The content can travel 1200 - 300 = 900 units, so 450 is 50 percent; the 1000 below is past
    // the end and stops there.
    touch(TouchPhase::moved, spot + Vec2{0, 450});
    EXPECT_TRUE(bar->view->visible());
    EXPECT_FLOAT_EQ(list->percent(), 50);
    EXPECT_EQ(thumb_y(), highest) << "the first event is ignored";
    touch(TouchPhase::moved, spot + Vec2{0, 1000});
    EXPECT_EQ(thumb_y(), lowest);

    touch(TouchPhase::ended, spot);
    // The bar is gone within 2.2 seconds of a release. The next touch comes 2 seconds in and is
    // held for 2 more, which the first fading would not have outlasted.
    wait(2);
    touch(TouchPhase::began, spot);
    wait(2);
    EXPECT_TRUE(bar->view->visible()) << "a new touch calls the fading off";
    touch(TouchPhase::ended, spot);
    wait(2.2);
    EXPECT_FALSE(bar->view->visible());
}

TEST_F(ScriptWidgets, TheReducedWrapperAddsNothingToItsButtonAndKeepsItsShowAction)
{
    const auto widget = scene().add<Button>();
    widget->set_size({80, 80});
    int taps = 0;
    const auto button = activityButton::GUIbutton::create(
        widget, [&] { ++taps; }, {}, act::place(spot));
    button->setShowEffcectAction({});
    // Runs the place action given to create, which the empty one above did not replace; without it
    // the widget would not have been sent to spot.
    button->onEnter();
    step();
    tap(spot);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(widget->children().empty());
}

} // namespace
} // namespace bw
