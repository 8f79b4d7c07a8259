/*
 * Assembles a chapter inside the home screen's scroll view. draw_scenery() comes first: it empties
 * the content and loads the tile map from which place() reads positions. Markers, hand and arrows
 * are then added on top, their z-orders keeping them over the scenery. For the departure,
 * move_content_to() hands the same nodes to another parent.
 */
#include "screens/map/chapter_view.h"

#include "player/util_data.h"
#include "screens/numbered_widgets.h"
#include "ui/component/component_util.h"
#include "ui/transition/clouds.h"

#include <fmt/format.h>

#include <cmath>

namespace bw {
namespace {

constexpr Size chapter_size{screen_size.width, 3410};

constexpr int scenery_z_order = 1;
constexpr int marker_z_order = 2;
constexpr int arrow_z_order = 5;
constexpr int sky_z_order = 100;

constexpr float up_arrow_y = chapter_size.height - 280;
constexpr float down_arrow_y = 300;

constexpr const char* hand_picture = "CUI/yq_resouces/set/hand.png";
constexpr Vec2 hand_offset{80, 170};
constexpr double hand_seconds = 3;
constexpr float hand_hop = 15;
constexpr int hand_hops = 4;

constexpr float top_percent = 0;
constexpr float bottom_percent = 100;
constexpr double scroll_seconds = 0.1;

} // namespace

ChapterView::ChapterView(const Node& home)
    : scorllview(home.get<ScrollView>("ScrollView_9237")), marker_model_(home.get("Panel_Item")),
      arrow_model_(home.get("preItem")), kept_pictures_(cloudlayer::pictures())
{
    kept_pictures_.emplace_back(hand_picture);
}

void ChapterView::draw_scenery(int chapter)
{
    scorllview->scroll_to_percent(bottom_percent, scroll_seconds);
    scorllview->set_content_size(chapter_size);
    // Markers, hand and arrows go too, so they have to be added again after each drawing.
    clear();

    const cloudlayer clouds = cloudlayer::create();
    clouds.init_clouds();
    scorllview->content().add_child(clouds.view, sky_z_order);

    map_worldMap = engine::TileMap::load(fmt::format("map2/t_{}.tmx", chapter));
    // A map that fails to load leaves the pointer null; the chapter is then drawn without scenery,
    // and place() falls back to its line.
    if (map_worldMap)
        scorllview->content().add_child(map_worldMap, scenery_z_order);
}

void ChapterView::move_content_to(Node& parent) const
{
    // The content's origin, taken to the screen and back into the parent's coordinates, gives the
    // offset that each child needs to stay where it is seen.
    const Vec2 shift = parent.to_local(scorllview->content().to_screen({0, 0}));
    // Walks over a copy, because taking a node from its parent changes the list of children.
    for (const NodePtr& node : std::vector(scorllview->content().children())) {
        node->remove_from_parent();
        node->set_position(node->position() + shift);
        parent.add_child(node);
    }
}

Vec2 ChapterView::place(int number) const
{
    const engine::ObjectGroup* places = map_worldMap ? map_worldMap->object_group("button") : nullptr;
    if (const engine::MapObject* object = places ? places->find(std::to_string(number)) : nullptr)
        return object->position;
    // The gate, place 13, lands at the height of the up arrow, 3410 - 280 = 3130. Place 1 lands at
    // 300 + 2830 / 13, about 518.
    return {screen_centre.x, std::lerp(down_arrow_y, up_arrow_y, static_cast<float>(number) / gate_place)};
}

void ChapterView::add_marker(const NodePtr& marker) const
{
    scorllview->content().add_child(marker, marker_z_order);
}

void ChapterView::add_hand(Vec2 marker_place) const
{
    const auto hand = std::make_shared<Sprite>(hand_picture);
    hand->set_name("hand");
    hand->set_position(marker_place + hand_offset);
    scorllview->content().add_child(hand, sky_z_order);
    const engine::Action hops = act::jump_by(hand_seconds, {0, 0}, hand_hop, hand_hops);
    hand->run(act::forever(act::sequence({hops, hops.reverse()})));
}

WidgetPtr ChapterView::add_arrow(Arrow arrow, Callback on_tap) const
{
    const bool up = arrow == Arrow::up;
    WidgetPtr holder = held_copy(*arrow_model_, up ? "up_arrow" : "down_arrow");
    // Both arrows are copies of one model; the upper one is turned by half a circle.
    holder->set_rotation(up ? 180 : 0);
    holder->set_position({screen_centre.x, up ? up_arrow_y : down_arrow_y});
    ComponentUtil::createGUIbutton(holder->get<Button>("preItem"), std::move(on_tap));
    scorllview->content().add_child(holder, arrow_z_order);
    return holder;
}

void ChapterView::scroll_past(int levels_won) const
{
    // With 15 levels won, 15 % 12 = 3 gives a quarter of the climb, so the view scrolls to 75
    // percent. With 12 won the remainder is 0: the next level is the first of a new chapter, at
    // the bottom.
    const float climbed = static_cast<float>(levels_won % levels_per_chapter) / levels_per_chapter;
    scorllview->scroll_to_percent(std::lerp(bottom_percent, top_percent, climbed), scroll_seconds);
}

void ChapterView::scroll_to_top() const
{
    scorllview->scroll_to_percent(top_percent, scroll_seconds);
}

} // namespace bw
