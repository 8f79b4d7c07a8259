/*
 * Sends taps and key releases through the engine's input and checks who hears them. The fixture
 * sets up the shell's layers on the run's scene. Listeners from `recorder` append to one shared
 * string, so a single comparison shows who was called, how often and in what order.
 */
#include "engine/scene/input.h"
#include "shell/game_listener.h"
#include "shell/keypad_main_layer.h"
#include "shell/layer_manager.h"
#include "support/run_test.h"

namespace bw {
namespace {

struct ShellInput : RunTest {
    ShellInput()
    {
        LayerManager::init(scene());
        KeypadMainLayer::init();
    }

    Listener::Function recorder(const std::string& name)
    {
        return [this, name](const Touch& touch) { heard += fmt::format("{} {}; ", name, name_of(touch.phase)); };
    }

    static void listen(const Listener& listener)
    {
        GameListener::add_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, listener);
    }

    std::string heard;
};

TEST_F(ShellInput, ModelTouchesReachEachListenerOnceAndInOrder)
{
    const Listener first(recorder("a"));
    const Listener second(recorder("b"));
    listen(first);
    listen(second);
    // Adding `first` again neither gives it a second call per touch nor moves it behind `second`,
    // and logs nothing: three calls leave two lines.
    listen(first);
    tap({5, 5});
    EXPECT_EQ(heard, "a began; b began; a ended; b ended; ");
    EXPECT_EQ(log.count("addListener"), 2);

    heard.clear();
    GameListener::remove_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, first);
    // Removing a listener that is already gone is harmless and adds no log line.
    GameListener::remove_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, first);
    tap({5, 5});
    EXPECT_EQ(heard, "b began; b ended; ");
    EXPECT_EQ(log.count("removeListener"), 1);
}

TEST_F(ShellInput, AListenerDestroyedDuringAnEventHearsNoMore)
{
    auto victim = std::make_unique<Listener>(recorder("victim"));
    // This one is added first and so runs first. The victim must be skipped even in the event
    // under way, or "victim began" would be heard. At the second phase the reset finds an empty
    // pointer and does nothing.
    const Listener destroyer([&](const Touch&) { victim.reset(); });
    listen(destroyer);
    listen(*victim);
    tap({5, 5});
    EXPECT_EQ(heard, "");
}

TEST_F(ShellInput, TheBackKeyServesTheLastWindowToAttachItWhileThatIsOnScreen)
{
    const NodePtr first = LayerManager::get_layer_ui()->add();
    const NodePtr second = LayerManager::get_layer_ui()->add();
    KeypadMainLayer::addKeypadMainLayer(first, [&] { heard += "first; "; });
    KeypadMainLayer::addKeypadMainLayer(second, [&] { heard += "second; "; });
    engine::input().release_key(engine::Key::back);
    engine::input().release_key(engine::Key::menu);
    // With `second` off the screen the key does not fall back to `first`, which lost it when
    // `second` attached.
    second->remove_from_parent();
    engine::input().release_key(engine::Key::back);
    EXPECT_EQ(heard, "second; ");
    EXPECT_TRUE(first->children().empty());
    EXPECT_EQ(log.count("MENU clicked!"), 1);

    // An empty function is accepted. Of the three releases of the back key in this test, one
    // leaves this line in the log.
    KeypadMainLayer::addKeypadMainLayer(first, {});
    engine::input().release_key(engine::Key::back);
    EXPECT_EQ(log.count("BACK clicked!"), 1);
}

} // namespace
} // namespace bw
