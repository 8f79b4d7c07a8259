/*
 * Puts windows of each appearance type through UIManager and checks which stay on screen, which
 * are destroyed and which are merely hidden. The fixture registers four windows, and the tests
 * show, hide and touch them and read the order of the main panel's children. Two rules run through
 * the tests: panels of the left, right and centre kind displace one another, and a modal window's
 * cover goes with the next hide. The drag item and the release of windows at quitting are checked
 * too.
 */
#include "alt_screens/panels/fittings.h"
#include "alt_screens/panels/joystick_manager.h"
#include "alt_screens/panels/ui_manager.h"
#include "app/console/app_messages.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using testing::ElementsAre;

// One window for each way of appearing. Only "left" is destroyed on closing, so a test can tell
// the two ways of closing apart.
class Panels : public RunTest {
protected:
    Panels()
    {
        UIManager::init(scene());
        add("left", AppearType::left_panel, CloseType::destroy);
        add("right", AppearType::right_panel, CloseType::hide);
        add("centre", AppearType::centre_panel, CloseType::hide);
        add("note", AppearType::raised_on_touch, CloseType::hide);
    }

    // Writes over an entry of the same key, which lets a test register "panel" again with another
    // type.
    static void add(const std::string& key, AppearType appear, CloseType close)
    {
        UIManager::registry()[key] = {.box = {30, 400, 200, 100}, .z = 100, .close_type = close, .appear_type = appear};
    }

    // Lists the names in child order, so a raised window comes last. Children without a registered
    // name, such as the cover, are left out.
    static std::vector<std::string> on_screen()
    {
        std::vector<std::string> keys;
        for (const NodePtr& child : UIManager::get_main_panel()->children()) {
            if (UIManager::registry().contains(child->name()))
                keys.push_back(child->name());
        }
        return keys;
    }

    static bool covered() { return UIManager::get_main_panel()->child_by_tag(PopupView::TAG) != nullptr; }
};

TEST_F(Panels, SidePanelsAndTheCentrePanelExcludeEachOther)
{
    const NodePtr left = UIManager::show_window("left")->view;
    // The slide starts at -200, the panel's own width to the left of the screen, and ends at the x
    // of its box, 30.
    EXPECT_EQ(left->position(), Vec2(-200, 50));
    EXPECT_EQ(UIManager::show_window("right")->view->position(), Vec2(800, 50));
    wait(0.5);
    EXPECT_NEAR(left->position().x, 30, 0.01);
    EXPECT_THAT(on_screen(), ElementsAre("left", "right"));

    EXPECT_EQ(UIManager::show_window("centre")->view->position(), Vec2(19, 39));
    EXPECT_THAT(on_screen(), ElementsAre("centre"));
    // The left panel is gone for good, while the right one lives on unseen.
    EXPECT_THAT(living_windows(), ElementsAre("centre", "right")) << "each closes by its own type";

    UIManager::toggle_window("right");
    UIManager::show_window("note");
    EXPECT_THAT(on_screen(), ElementsAre("right", "note"));
    // Closes the panels of the slots but spares the note, which hide_all_window() then takes as
    // well.
    UIManager::close_all_window();
    EXPECT_THAT(on_screen(), ElementsAre("note"));
    UIManager::hide_all_window();
    EXPECT_THAT(on_screen(), ElementsAre());
}

TEST_F(Panels, APanelThatItsOwnSlotDestroysIsBuiltAnew)
{
    for (const AppearType type : {AppearType::left_panel, AppearType::right_panel, AppearType::centre_panel}) {
        SCOPED_TRACE(static_cast<int>(type));
        add("panel", type, CloseType::destroy);
        // Holding the node keeps it alive after its window is destroyed, so that it can still be
        // asked whether it runs.
        const NodePtr first = UIManager::show_window("panel")->view;
        // The panel displaces itself: the old one is destroyed first, and the slot must then point
        // at the new one, or close_all_window() below would miss it.
        const ManagedWindow* second = UIManager::show_window("panel");
        EXPECT_FALSE(first->running());
        EXPECT_TRUE(second->view->running());
        EXPECT_EQ(UIManager::find_visible_window("panel"), second);
        UIManager::close_all_window();
        EXPECT_EQ(UIManager::find_window("panel"), nullptr) << "the new one holds the slot";
    }
}

TEST_F(Panels, APanelThatOnlyHidesSlidesInAgainFromItsStart)
{
    const ManagedWindow* panel = UIManager::show_window("right");
    // Stops in mid-slide, so that the second show has to put the panel back at its start and not
    // let it go on from where it is.
    wait(0.1);
    EXPECT_EQ(UIManager::show_window("right"), panel);
    EXPECT_EQ(panel->view->position(), Vec2(800, 50));
    wait(0.5);
    EXPECT_NEAR(panel->view->position().x, 30, 0.01);
    EXPECT_NEAR(panel->view->position().y, 400, 0.01);
}

TEST_F(Panels, ATouchRaisesAWindowAndTheCoverKeepsTouchesFromThoseBeneath)
{
    UIManager::show_window("note");
    // A second show must not add the note twice.
    UIManager::show_window("note");
    UIManager::show_window("centre");
    tap(screen_centre);
    EXPECT_THAT(on_screen(), ElementsAre("centre", "note"));

    UIManager::hide_all_window();
    UIManager::show_window("login", true);
    // The window named here is not even showing, yet the cover goes.
    UIManager::hide_window("right");
    EXPECT_FALSE(covered()) << "any hide takes it away";
    UIManager::show_window("login", true);
    tap(scene().get("login/start")->box_on_screen().centre());
    EXPECT_EQ(UIManager::find_window("login"), nullptr);
    EXPECT_FALSE(covered()) << "the login window takes its cover with it";

    UIManager::show_window("note", true);
    // This spot would move the joystick, as the touch near it shows once the cover has gone. With
    // the cover up the direction stays 0, and the end of the touch takes the cover away.
    touch(TouchPhase::began, {170, 130});
    EXPECT_EQ(JoystickManager::direction().x, 0);
    touch(TouchPhase::ended, {170, 130});
    EXPECT_FALSE(covered());
    touch(TouchPhase::began, {200, 130});
    EXPECT_EQ(JoystickManager::direction().x, 1);
}

TEST_F(Panels, AModalPanelKeepsTheCoverThroughTheClosingOfThePanelsItDisplaces)
{
    UIManager::show_window("right");
    // Showing "centre" closes "right", and a closing removes the cover, so the cover has to
    // outlast the closing that the same call causes.
    UIManager::show_window("centre", true);
    EXPECT_TRUE(covered());
    UIManager::show_window("centre", true);
    EXPECT_TRUE(covered()) << "also when the panel that it displaces is itself";
    EXPECT_THAT(on_screen(), ElementsAre("centre"));

    tap({600, 1100});
    EXPECT_FALSE(covered());
    EXPECT_THAT(on_screen(), ElementsAre()) << "a tap on the cover hides its panel";
}

TEST_F(Panels, OneDragItemFollowsTheFinger)
{
    // With no item yet, this call must simply do nothing.
    UIManager::destory_drag_item();
    UIManager::create_drag_item("CUI/kit/coin.png", {0, 0});
    const NodePtr first = UIManager::drag_item()->view;
    touch(TouchPhase::began, {300, 700});
    // Made while the finger is already down: the new item replaces the first and still follows the
    // touch that began before it.
    UIManager::create_drag_item("CUI/kit/star.png", {300, 700});
    touch(TouchPhase::moved, {400, 800});
    wait(0.2);
    EXPECT_FALSE(first->running());
    EXPECT_EQ(UIManager::drag_item()->view->position(), Vec2(400, 800));
    // The item has grown by now to 1.6 times 48, which is 76.8.
    EXPECT_NEAR(UIManager::drag_item()->view->box_on_screen().width, 48 * 1.6, 0.01);
}

TEST_F(Panels, MisuseIsLoggedAndQuittingReleasesEveryWindow)
{
    EXPECT_EQ(UIManager::show_window("other"), nullptr);
    EXPECT_FALSE(UIManager::destroy_window("left"));
    const ManagedWindow* right = UIManager::create_window("right");
    // Creating a window twice is logged and gives back the existing one, not a second copy.
    EXPECT_EQ(UIManager::create_window("right"), right);
    UIManager::init(scene());
    for (const char* line : {"other has not been registed!", "left has not been created!", "right has been created!",
                             "UI manager has been initialized!"})
        EXPECT_TRUE(log.contains(line)) << line;

    // Taken as a shared pointer, so that it can still be asked whether it runs after quitting has
    // removed it.
    const NodePtr loading = SceneLoadingWin::get_instance(scene()).shared_from_this();
    AppMessages::OnQuit();
    EXPECT_THAT(living_windows(), ElementsAre());
    // The manager still finds the same object, though no window counts as living any more.
    EXPECT_EQ(UIManager::find_window("right"), right);
    EXPECT_FALSE(loading->running());
}

} // namespace
} // namespace bw
