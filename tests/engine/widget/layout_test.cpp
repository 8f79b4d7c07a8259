/*
 * Loads layouts from JSON written by the tests and checks the widgets that result: their boxes,
 * the properties they take from styles, their animations and their looks. Broken layouts must give
 * an empty tree and one fault instead of an exception. The last test loads the layouts of the game
 * itself.
 */
#include "engine/widget/label.h"
#include "engine/widget/layout.h"
#include "engine/widget/loading_bar.h"
#include "support/run_test.h"

using namespace engine;

namespace {

class Layouts : public RunTest {
protected:
    LayoutPtr load(std::string_view content)
    {
        // A new name for each call keeps layouts loaded in one test from sharing a file.
        const std::string path = "layout_" + std::to_string(++files_written_) + ".json";
        write_asset(path, content);
        const LayoutPtr layout = Layout::load(path);
        // The layout joins the scene, so that it is drawn and its animations advance while a test
        // waits.
        scene().add_child(layout);
        return layout;
    }

private:
    int files_written_ = 0;
};

TEST_F(Layouts, PlaceWidgetsByTheirParentsBox)
{
    const auto layout = load(R"({"children": [{"name": "panel", "size": [400, 200], "at": [0, 32], "children": [
        {"name": "corner", "from": "top_right", "anchor": "top_right", "at": [-10, -10], "size": [50, 20]},
        {"name": "inset", "size": [-100, 0]},
        {"name": "icon", "picture": "coin", "from": [0, 0]}]}]})");
    // Places count from the centre of the parent unless "from" says otherwise. The panel's centre
    // is (320, 568 + 32), and half its size to the left and down gives (120, 500).
    EXPECT_EQ(layout->get("panel")->box_on_screen(), (Rect{120, 500, 400, 200}));
    // The anchor puts the widget's own upper right corner at (400 - 10, 200 - 10), so its box
    // begins at (340, 170).
    EXPECT_EQ(layout->get("panel/corner")->box_in_parent(), (Rect{340, 170, 50, 20}));
    // A size of zero or less is added to the parent's: 400 - 100 is 300 wide, centred at x 50, and
    // the height stays 200.
    EXPECT_EQ(layout->get("inset")->box_in_parent(), (Rect{50, 0, 300, 200}));
    // The size comes from the picture, and the centre of the widget sits on the panel's lower left
    // corner.
    EXPECT_EQ(layout->get("icon")->box_in_parent(), (Rect{-48, -48, 96, 96}));
}

TEST_F(Layouts, StylesAreOverriddenFromTheOutsideIn)
{
    write_asset("more.json", R"({"styles": {"note": {"style": "body", "text": "included", "tag": 1}}})");
    const auto layout = load(R"({"include": ["more.json"],
        "styles": {"cell": {"tag": 2, "z": 3, "children": [{"name": "word", "style": "note"}]},
                   "odd_cell": {"style": "cell", "with": {"word": {"text": "odd", "tag": 4}}}},
        "children": [{"name": "a", "style": "cell", "tag": 5, "children": [{"name": "extra"}]},
                     {"name": "b", "style": "odd_cell", "with": {"word": {"text": "own"}}}]})");
    // The widget's own tag 5 wins over the style's 2, while z stays 3 because nothing nearer
    // overrides it. Its own children come after those of the style.
    EXPECT_EQ(layout->get("a")->tag(), 5);
    EXPECT_EQ(layout->get("a")->z_order(), 3);
    EXPECT_EQ(layout->get("a")->children().back()->name(), "extra");
    EXPECT_EQ(layout->get<Label>("a/word")->text(), "included");
    EXPECT_EQ(layout->get<Label>("a/word")->font(), "CUI/fonts/yh_48.fnt");
    // Three texts compete, "included" from the note, "odd" from the outer style and "own" from the
    // widget, and the outermost wins. The tag 4 remains, since the widget's override leaves it
    // out.
    EXPECT_EQ(layout->get<Label>("b/word")->text(), "own");
    EXPECT_EQ(layout->get("b/word")->tag(), 4);
}

TEST_F(Layouts, AMalformedFileIsReportedWithItsPlaceAndGivesAnEmptyTree)
{
    // Two cases are less plain: a style that contains itself would unfold without end, and a loop
    // whose tracks are empty has no length to repeat.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {R"({"children": [{}, {"sise": [1, 1]}]})", "/children/1/sise"},
        {R"({"children": [{"kind": "slider"}]})", "slider"},
        {R"({"style": "absent"})", "no style"},
        {R"({"style": "a", "styles": {"a": {"children": [{"style": "a"}, {"style": "a"}]}}})", "holds itself"},
        {R"({"animations": {"a": {"tracks": {"nobody": [{"time": 1}]}}}})", "no such widget"},
        {R"({"children": [{"name": "w"}], "animations": {"a": {"loop": true, "tracks": {"w": []}}}})", "some time"},
    };
    for (const auto& [content, reason] : cases) {
        // Even a refused layout comes back as a usable object, so callers need no check for null.
        log.clear();
        EXPECT_TRUE(load(content)->children().empty()) << content;
        EXPECT_EQ(take_faults(), 1) << content;
        EXPECT_TRUE(log.contains(reason)) << log.text();
    }
}

TEST_F(Layouts, AnAnimationCountsFromTheRestHoweverOftenItIsRestarted)
{
    const auto layout = load(R"({"children": [{"name": "arrow", "size": [10, 10], "scale": 2}],
        "animations": {"bob": {"loop": true, "tracks": {"arrow": [
            {"time": 0.5, "move": [0, 40], "scale": 1.5, "ease": "linear"}, {"time": 1}]}}}})");
    const NodePtr arrow = layout->get("arrow");
    arrow->set_rotation(30);
    layout->play("bob");
    wait(0.4);
    // By now the arrow is 32 up. Were the restart to count from there, the final height would be
    // wrong by that much.
    layout->play("bob");
    wait(1.25);
    // After 1.25 seconds the loop is 0.25 into its second turn, halfway to the first key: 20 of
    // the 40 upwards, and a factor of 1.25 on the resting scale 2.
    EXPECT_NEAR(arrow->position().y, screen_centre.y + 20, 0.01);
    EXPECT_NEAR(arrow->scale().x, 2.5, 0.01);

    layout->stop_animations();
    wait(0.1);
    // Stopping restores the resting state, including the rotation that was set by code after
    // loading.
    EXPECT_EQ(arrow->position(), screen_centre);
    EXPECT_EQ(arrow->rotation(), 30);
    EXPECT_THROW(layout->play("absent"), std::logic_error);
}

TEST_F(Layouts, ABarFillsItsShareAndAClonedTreeLooksTheSame)
{
    const auto layout = load(R"({"children": [{"name": "view", "kind": "scroll", "size": [400, 24], "children": [
        {"name": "bar", "style": "bar", "size": [0, 0]}]}]})");
    // Taken from the bare background, which must also show through the unfilled part of the bar.
    const Color empty = color_at({10, 10});
    layout->get<LoadingBar>("bar")->set_percent(25);
    const NodePtr twin = layout->get("view")->clone();
    // The original goes away, so the pixels below can come from the clone alone.
    layout->remove_all_children();
    layout->add_child(twin);
    // The bar fills the view of 400, which begins at x 120. A quarter of it ends at x 220, between
    // the two points.
    EXPECT_NE(color_at({210, screen_centre.y}), empty);
    EXPECT_EQ(color_at({230, screen_centre.y}), empty);
}

TEST_F(Layouts, EveryOneOfTheGameLoads)
{
    int loaded = 0;
    for (const char* folder : {"CUI", "scripts"}) {
        for (const auto& file : std::filesystem::directory_iterator(run.options().asset_dir / folder)) {
            if (file.path().extension() == ".json") {
                Layout::load(folder / file.path().filename());
                ++loaded;
            }
        }
    }
    // Guards against a walk that found no layouts and so tested nothing.
    EXPECT_GT(loaded, 0);
}

} // namespace
