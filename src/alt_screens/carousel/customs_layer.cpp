/*
 * Runs the carousel with one touch handler and one timer. init builds the cards, addChild starts
 * the timer and shows the layer, and distroy takes all of it down. While a finger is down the
 * touches move the cards and update holds still; on release the nearest card becomes the target,
 * which update then glides to the middle. itemsTaget is a bare pointer to a card that itemslist
 * owns, so the two have to be cleared together.
 */
#include "alt_screens/carousel/customs_layer.h"

#include "alt_screens/list_item_util.h"
#include "alt_screens/older_game/older_game.h"
#include "alt_screens/older_game/windows.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr const char* name_pictures[] = {"xiaoyuan", "haitan", "shamo",    "gouwu",
                                         "leyuang",  "xuedi",  "chengbao", "changting"};

constexpr int z_order = 10;
constexpr float card_spacing = customsItem::card_size.width + 160;
constexpr float row_y = screen_size.height / 3;

constexpr float longest_tap_move = 10;
// In units a step. A card that is no further off than the snap is put in the middle.
constexpr float glide_speed = 20;
constexpr float snap_distance = 10;

float off_centre(const customsItem& card)
{
    return card.view->position().x - screen_centre.x;
}

bool is_level_with_row(Vec2 point)
{
    return std::abs(point.y - row_y) <= customsItem::card_size.height / 2;
}

bool is_on(const customsItem& card, Vec2 point)
{
    return is_level_with_row(point) && std::abs(point.x - card.view->position().x) <= customsItem::card_size.width / 2;
}

} // namespace

bool CustomsLayer::init()
{
    // Empties the list first, because addChildItems takes the keys from its size.
    distroy();
    layer = std::make_shared<Node>(Size{screen_size.width / 3, screen_size.height * 2 / 3});
    layer->set_touch_handler([this](const Touch& touch) {
        respond(touch);
        return true;
    });
    istouch = false;
    isenter = false;
    addChildItems();
    return true;
}

void CustomsLayer::addChildItems()
{
    for (const char* name_picture : name_pictures) {
        const int key = static_cast<int>(itemslist.size()) + 1;
        // The cards stand 456 + 160 = 616 apart, with card 1 in the middle of the screen and card
        // 2 at 616 to its right.
        const Vec2 place{screen_centre.x + card_spacing * static_cast<float>(key - 1), row_y};
        const auto card = ListItemUtil::createCustomsItem("map" + std::to_string(key), name_picture, 0, 0, key);
        // setViewPosition keeps the height it finds, so the row's height has to be set before it.
        card->setPosition(place);
        card->setViewPosition(place);
        layer->add_child(card->view.ptr(), z_order);
        itemslist.push_back(card);
    }
    itemsTaget = itemslist.front().get();
}

void CustomsLayer::addChild(Node& parent)
{
    engine::require(static_cast<bool>(layer), "the carousel needs an init before it is added");
    t.start(0, [this](double) { update(); });
    parent.add_child(layer.ptr(), z_order);
}

void CustomsLayer::distroy()
{
    t.stop();
    itemsTaget = nullptr;
    itemslist.clear();
    if (layer)
        layer->set_touch_handler({});
    layer.reset();
}

void CustomsLayer::setVisible(bool visible) const
{
    if (layer)
        layer->set_visible(visible);
}

void CustomsLayer::update()
{
    if (!itemsTaget || istouch)
        return;
    const float off = off_centre(*itemsTaget);
    // From 50 off, the steps lead to 30, 10 and 0. The snap is half a step, so a card at 11 passes
    // to -9 and then settles instead of swinging to and fro.
    shift_cards(std::abs(off) > snap_distance ? -std::copysign(glide_speed, off) : -off);
}

void CustomsLayer::shift_cards(float distance) const
{
    for (const auto& card : itemslist)
        card->setViewPosition(card->view->position() + Vec2{distance, 0});
}

void CustomsLayer::respond(const Touch& touch)
{
    if (touch.phase == TouchPhase::began) {
        touchbegin = last_point_ = touch.point;
        istouch = true;
        isenter = is_on(*itemsTaget, touch.point);
    } else if (touch.phase == TouchPhase::moved) {
        drag_to(touch.point);
    } else {
        let_go();
    }
}

void CustomsLayer::drag_to(Vec2 point)
{
    // Where the touch began decides, so a drag goes on when the finger leaves the row.
    if (!is_level_with_row(touchbegin))
        return;
    // The exchange stores the new point and yields the previous one, so the cards move by the
    // latest stretch only.
    shift_cards(point.x - std::exchange(last_point_, point).x);
    // Moving back does not make it a tap again; only a new touch does.
    if (glm::distance(point, touchbegin) > longest_tap_move)
        isenter = false;
}

void CustomsLayer::let_go()
{
    const auto distance = [](const auto& card) { return std::abs(off_centre(*card)); };
    itemsTaget = std::ranges::min_element(itemslist, {}, distance)->get();
    istouch = false;
    // isClose is true for an open map, so this asks for a tap, an open map and a life to spend.
    if (isenter && itemsTaget->isClose() && older_game().getUserFightLife() > 0)
        open_chosen_map();
}

void CustomsLayer::open_chosen_map()
{
    auto& shop = window_offering<MapEntryWindow>("shop");
    GameUIManager::show_window("shop");
    shop.setfubenID(itemsTaget->Num);
    shop.setType(MapEntryWindow::before_a_map);
    older_game().setUserFightLife(older_game().getUserFightLife() - 1);
    distroy();
}

} // namespace bw
