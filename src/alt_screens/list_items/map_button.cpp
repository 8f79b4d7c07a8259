/*
 * Builds a level's button and decides where a tap on it leads. The constructor makes the parts
 * first and then calls set_index, which fits them to the level's record and can be called again
 * for another level. A tap reads the record afresh and opens either the shop or the supplies
 * window, with the level choice hidden meanwhile.
 */
#include "alt_screens/list_items/map_button.h"

#include "alt_screens/older_game/older_game.h"
#include "alt_screens/older_game/tables.h"
#include "alt_screens/older_game/windows.h"
#include "engine/core/random.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int picture_count = 10;
constexpr int opaque = 255;

constexpr Vec2 centre_from_corner{45, 89};
constexpr Vec2 picture_place{0, 6};
constexpr Rect number_box{-50, -82, 100, 52};
constexpr Vec2 star_places[] = {{-42, 66}, {0, 78}, {42, 66}};

// The level choice and the top bar.
constexpr const char* choice_windows[] = {"chooseguan", "user"};

std::string picture(std::string_view name)
{
    return fmt::format("ImagesVorn/ChooseLevel/{}.png", name);
}

void hide_choice()
{
    for (const char* key : choice_windows)
        GameUIManager::hide_window(key);
}

void show_choice()
{
    for (const char* key : choice_windows)
        GameUIManager::show_window(key);
}

void offer_fight_lives()
{
    auto& shop = window_offering<TabbedShopWindow>("shop");
    hide_choice();
    shop.setTabBtnMaker(TabbedShopWindow::fight_lives_tab);
    GameUIManager::show_window("shop");
    // show_choice undoes hide_choice once the shop closes, so both must go through the same list
    // of windows.
    shop.setClosefun(show_choice);
}

void offer_supplies(int level)
{
    auto& goods = window_offering<MapEntryWindow>("buygoods");
    hide_choice();
    GameUIManager::show_window("buygoods");
    goods.setType(MapEntryWindow::before_a_map);
    goods.setfubenID(level);
}

} // namespace

mapButton::mapButton(int level)
    : ListItem(std::make_shared<Node>()), sp1(add_picture("blue", picture("bgblue"), {0, 0})),
      sp2(add_picture("red", picture("bgred"), {0, 0}))
{
    // The face is drawn by chance once per button, so it stays the same when set_index moves the
    // button to another level.
    const std::string face = picture(std::to_string(engine::cosmetic_rng().between(1, picture_count)));
    Item = add_button("picture", face, face, picture_place);
    // The handler keeps a bare pointer to this button, so the button must outlive any tap on its
    // view.
    Item->setTouchClickFun([this](AbstractNode&) { on_clickFun(); });
    indexlabel = add_number("number", "", "fonts/guanka.fnt", number_box);
    for (std::size_t star = 0; star < stars.size(); ++star)
        stars[star] = add_picture("star", picture(fmt::format("star{}", star + 1)), star_places[star]);
    set_index(level);
}

std::shared_ptr<mapButton> mapButton::create(int level)
{
    return std::make_shared<mapButton>(level);
}

void mapButton::set_index(int level)
{
    index = level;
    const MapRecord record = older_game().getFubenDataByKey(level);
    // A locked picture is only made transparent, not removed, which is why on_clickFun checks the
    // lock itself.
    Item->image->set_opacity(record.open ? opaque : 0);
    if (record.open)
        indexlabel->set_number(level);
    set_starNum(record.stars);
    const bool boss = data_fubenConfigs(level).fubenBoss;
    // Both backgrounds lie on the same spot, and exactly one of them is shown.
    sp1->set_visible(!boss);
    sp2->set_visible(boss);
}

void mapButton::set_starNum(int count) const
{
    // The stars are numbered from 1: a count of 2 shows the first two and hides the third. Zero or
    // less hides them all, and more than three shows all three.
    for (int number = 1; const SpritePtr& star : stars)
        star->set_visible(number++ <= count);
}

void mapButton::set_position(Vec2 corner) const
{
    view->set_position(corner + centre_from_corner);
}

void mapButton::remove()
{
    if (const NodePtr emptied = view.release())
        emptied->remove_all_children();
    // These members share ownership of the parts, so without clearing them the sprites would live
    // on as long as the button.
    sp1 = sp2 = nullptr;
    Item = nullptr;
    indexlabel = nullptr;
    stars = {};
}

void mapButton::on_clickFun() const
{
    if (!older_game().getFubenDataByKey(index).open)
        return;
    // This only looks at the lives and spends none. A count below zero is treated like zero.
    if (older_game().getUserFightLife() <= 0)
        offer_fight_lives();
    else
        offer_supplies(index);
}

} // namespace bw
