// Every registered window, in both languages, against the rules of the game's look.
#include "app/window_registry.h"
#include "engine/widget/button.h"
#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"
#include "screens/map/message_box.h"
#include "support/journey_test.h"

#include <map>

using namespace bw;

namespace {

// In screen units. A line is 7/6 of its type's size.
constexpr float smallest_line = 22 * 7 / 6.f;
constexpr float smallest_button = 64;
constexpr float rounding = 0.5f;

// The windows of a level, with each state that they can be shown in.
const std::map<std::string, std::vector<int>> level_states{
    {"fightshop", {1, 3, 5, 6, 7, 8}},
    {"leave", {1, 2, 3}},
    {"lost", {1234567}},
    {"result", {1234567}},
    {"unlimit", {1234567}},
    {"teach_2", {1, 2}},
    {"teach_7", {1, 2}},
};

bool within(const engine::Rect& inner, const engine::Rect& outer)
{
    return inner.x >= outer.x - rounding && inner.x + inner.width <= outer.x + outer.width + rounding &&
           inner.y >= outer.y - rounding && inner.y + inner.height <= outer.y + outer.height + rounding;
}

// These are buttons only to hold a title. Tapping them does nothing.
bool is_name_plate(const Node& node)
{
    return node.name() == "gotLabel" || node.name().starts_with("vipItem_");
}

// `room` is the screen, or the content of the scroll view that holds the node.
void inspect(const Node& node, engine::Rect room)
{
    if (!node.visible())
        return;
    const float scale = glm::distance(node.to_screen({0, 0}), node.to_screen({0, 1}));
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
        SCOPED_TRACE(label->name() + ": " + label->text());
        const engine::TextBlock& block = label->block();
        EXPECT_TRUE(within(engine::Rect::of(block.size), engine::Rect::of(label->size())));
        EXPECT_TRUE(within(label->box_on_screen(), room));
        EXPECT_GE(block.size.height / block.lines.size() * scale + rounding, smallest_line);
    } else if (dynamic_cast<const Button*>(&node) && !is_name_plate(node)) {
        EXPECT_GE(std::min(node.size().width, node.size().height) * scale + rounding, smallest_button) << node.name();
    } else if (const auto* scroll = dynamic_cast<const ScrollView*>(&node)) {
        room = scroll->content().box_on_screen();
    }
    for (const NodePtr& child : node.children())
        inspect(*child, room);
}

class EveryWindow : public JourneyTest, public testing::WithParamInterface<Language> {
protected:
    void look_at(const std::string& key)
    {
        game->wait(curtain_seconds);
        game->step(1, true);
        ASSERT_TRUE(showing(key));
        inspect(*GameUIManager::find_window(key)->view, engine::Rect::of(screen_size));
    }

    void look_at_each_state(const std::string& key)
    {
        if (const auto states = level_states.find(key); states != level_states.end()) {
            for (const int state : states->second) {
                game->enter(level_without_tutorial);
                game->show(key, state);
                look_at(key);
            }
        } else if (key == "fight" || key == "start") {
            // One of each mode, and a boss.
            for (const int level : {8, 10, 11, 24}) {
                key == "fight" ? game->enter(level) : game->show(key, level);
                look_at(key);
            }
        } else if (key == "msg") {
            for (const int message : {yq_MessgeBox::more_to_come_text, yq_MessgeBox::last_level_needs_star_text}) {
                yq_MessgeBox::tell(message);
                look_at(key);
            }
        } else {
            game->show(key);
            look_at(key);
        }
    }

    static constexpr int level_without_tutorial = 10;
};

TEST_P(EveryWindow, ShowsWithoutAFaultWithReadableTextsInTheirBoxesAndButtonsForAFinger)
{
    reach_map([] {
        UtilData::set_language(GetParam());
        UtilData::set_gold(123456);
        store_wins(24);
    });
    look_at_each_state("home");
    for (const auto& [key, factory] : game_windows()) {
        SCOPED_TRACE(key);
        // The splash has no text, and is gone after a moment.
        if (key != "loading" && key != "home")
            look_at_each_state(key);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, testing::Values(Language::english, Language::chinese),
                         [](const auto& test) { return test.param == Language::english ? "English" : "Chinese"; });

} // namespace
