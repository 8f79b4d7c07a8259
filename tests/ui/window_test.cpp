/*
 * Follows windows through the manager from first show to destruction, and the sliding dialog
 * through opening, closing and being interrupted in between. Dialogs write what happens to them
 * into their steps, so the tests can compare the order of the closing hook and the callbacks as
 * well as their number.
 */
#include "engine/render/texture_cache.h"
#include "ui_test.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using testing::ElementsAre;
using Windows = UiTest;

// Holds the dialog by reference and the text by pointer, so both must outlive the callback.
Callback note(SampleDialog& dialog, const char* step)
{
    return [&dialog, step] { dialog.steps.emplace_back(step); };
}

TEST_F(Windows, AreMadeAtTheirFirstShowAndRecordedFromTheSecond)
{
    EXPECT_EQ(GameUIManager::find_window("sample"), nullptr);
    SampleDialog& dialog = open();
    EXPECT_FALSE(GameUIManager::get_win_status("sample"));

    GameUIManager::setshow_window("sample", 7);
    EXPECT_EQ(GameUIManager::find_visible_window("sample"), &dialog);
    EXPECT_EQ(dialog.data, 7);
    // Logged when a window is asked for before it is made: once over both shows, so the second
    // found the first one's dialog.
    EXPECT_EQ(log.count("没有初始化：sample"), 1);
    EXPECT_EQ(ui_layer().children().size(), 1);
    EXPECT_EQ(GameUIManager::create_window("sample"), nullptr);

    EXPECT_TRUE(GameUIManager::destroy_window("sample"));
    EXPECT_TRUE(ui_layer().children().empty());
    EXPECT_FALSE(GameUIManager::window_registry().contains("sample"));
    EXPECT_TRUE(open().isBeShowing());
}

TEST_F(Windows, AnyHideOfAnExistingWindowIdlesTheBackKey)
{
    SampleDialog& dialog = open();
    GameUIManager::show_window("unknown");
    GameUIManager::hide_window("user");
    EXPECT_EQ(log.count("没有初始化：unknown"), 2);
    press_back();
    EXPECT_TRUE(dialog.is_closing());

    open();
    GameUIManager::create_window("user");
    // The same call did nothing to the back key above, when this window did not exist. Now it
    // does, and though never shown, hiding it stops the key from closing the sample.
    GameUIManager::hide_window("user");
    press_back();
    EXPECT_FALSE(dialog.is_closing());
}

TEST_F(Windows, TheBaseHideDropsItsCallbackItsWaitsAndUnusedTextures)
{
    SampleDialog& dialog = open();
    dialog.after(0.1, note(dialog, "waited"));
    engine::textures().load("CUI/kit/coin.png");
    // Naming the base skips the sliding close, so the dialog hides at once. The half second in
    // open() would have let the 0.1 second wait fire had it survived.
    dialog.Dlgbase::onhide(note(dialog, "hidden"));
    EXPECT_FALSE(engine::textures().contains("CUI/kit/coin.png"));
    open();
    EXPECT_THAT(dialog.steps, ElementsAre());
}

TEST_F(Windows, SlideInPastTheirPlaceAsTheScreenDims)
{
    // Not open(), whose wait would skip the slide that is measured here.
    GameUIManager::show_window("sample");
    const Dlgbase& dialog = *GameUIManager::find_window("sample");
    EXPECT_EQ(dialog.get("panel")->position(), Vec2(320, -1500));
    EXPECT_EQ(dialog.get("dimmer")->opacity(), 0);
    wait(0.25);
    EXPECT_GT(dialog.get("panel")->position().y, screen_centre.y);
    wait(0.15);
    EXPECT_NEAR(dialog.get("panel")->position().y, screen_centre.y, 0.01);
    EXPECT_EQ(dialog.get("dimmer")->opacity(), 255);
}

TEST_F(Windows, TakeNoTapsWhileClosingAndLetNoneThrough)
{
    int beneath = 0;
    LayerManager::get_layer_model()->set_touch_handler([&](const Touch&) { return ++beneath; });
    SampleDialog& dialog = open();
    tap(screen_centre);
    dialog.close(note(dialog, "then"));
    tap(screen_centre);
    // Stops one step short of the end: the dialog still shows and swallows taps, and the single
    // step below finishes the close.
    step(35);
    tap(screen_centre);
    EXPECT_TRUE(dialog.isBeShowing());
    EXPECT_EQ(dialog.taps, 1);
    EXPECT_EQ(beneath, 0);

    step();
    EXPECT_THAT(dialog.steps, ElementsAre("closed", "then"));
    open();
    tap(screen_centre);
    EXPECT_EQ(dialog.taps, 2);
}

TEST_F(Windows, ASecondHideJoinsTheCloseAndAHiddenDialogStillAnswers)
{
    SampleDialog& dialog = open();
    dialog.close(note(dialog, "first"));
    wait(0.3);
    // Joins the close under way, so the closing hook runs once for both callbacks, in the order
    // given. The third, on a hidden dialog, gets a hook call of its own.
    dialog.close(note(dialog, "second"));
    wait(2);
    dialog.close(note(dialog, "third"));
    wait(2);
    EXPECT_THAT(dialog.steps, ElementsAre("closed", "first", "second", "closed", "third"));
    EXPECT_NEAR(open().get("panel")->position().y, screen_centre.y, 0.01);
}

TEST_F(Windows, AShowDuringTheCloseKeepsTheDialogAndTheCallback)
{
    SampleDialog& dialog = open();
    dialog.close(note(dialog, "then"));
    wait(0.3);
    open();
    wait(2);
    tap(screen_centre);
    EXPECT_EQ(dialog.taps, 1);
    EXPECT_EQ(dialog.get("dimmer")->opacity(), 255);
    // The close was called off, so its hook never ran, yet the callback did.
    EXPECT_THAT(dialog.steps, ElementsAre("then"));
}

TEST_F(Windows, ACallbackMayShowItsOwnDialogAgain)
{
    SampleDialog& dialog = open();
    // The show has to outlast the close that calls it, or the tap below would find no button.
    dialog.close([] { GameUIManager::show_window("sample"); });
    wait(2);
    tap(screen_centre);
    EXPECT_EQ(dialog.taps, 1);
}

} // namespace
} // namespace bw
