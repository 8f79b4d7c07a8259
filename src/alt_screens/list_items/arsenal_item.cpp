/*
 * Builds a gun's card from the older game's tables and the player's record: a slot, the gun's
 * picture as a button, a three-state toggle and a line of progress. The record is read once, while
 * the card is being made, so a later change shows only through setSelectedIndex or a new card.
 */
#include "alt_screens/list_items/arsenal_item.h"

#include "alt_screens/lettered_picture.h"
#include "alt_screens/older_game/older_game.h"
#include "alt_screens/older_game/tables.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr int bullets_progress_text = 308;
constexpr int bullets_on_text = 309;

constexpr float price_font_size = 35;
constexpr Rect price_box{132, 28, 84, 44};
constexpr Color price_color{74, 37, 69};

constexpr Vec2 gun_place{0, 78};
constexpr float gun_scale = 0.6f;
constexpr float progress_font_size = 25;
constexpr Rect progress_box{-148, -78, 296, 62};
constexpr Vec2 toggle_place{0, -128};

engine::MenuItemPtr state_item(const std::string& name)
{
    // The digit goes before the language ending: "zhuan" gives "zhuan1_en.png" and "zhuan2_en.png"
    // in English.
    const std::string stem = "ImagesVorn/wuqiku/" + name;
    return std::make_shared<engine::MenuItemImage>(picture_in_language(stem + "1"), picture_in_language(stem + "2"));
}

GunState state_of(int gun)
{
    // Only the whole part of an entry names the gun, so 3.2 stands for gun 3.
    const auto is_this_gun = [gun](double entry) { return std::floor(entry) == gun; };
    // Use is checked first, so a gun in use offers cancel whatever getGunIsCanUse says.
    if (std::ranges::any_of(older_game().getUsingGunData(), is_this_gun))
        return GunState::cancel;
    return older_game().getGunIsCanUse(gun) ? GunState::equip : GunState::unlock;
}

std::string bullets_progress(int gun)
{
    // There are three answers: none leaves the line empty, true gives the fixed text, and false
    // gives the stars held against the gun's own figure.
    const std::optional<bool> unlimited = older_game().getGunIsBigPower(gun);
    if (!unlimited)
        return "";
    if (*unlimited)
        return text_row(bullets_on_text).string;
    return text_row(bullets_progress_text).filled({older_game().getAllStar(), gunConfigs(gun).wuxian}).string;
}

} // namespace

gunBtnbase::gunBtnbase(std::shared_ptr<engine::MenuItemToggle> toggle, int gun)
    : MenuButton(toggle, Click::audible), connectitem(std::move(toggle)), gunid(gun)
{
    setSelectedIndex(state_of(gun));
}

std::shared_ptr<gunBtnbase> gunBtnbase::create(int gun)
{
    const engine::MenuItemPtr unlock = state_item("jiesuo");
    // The price is a child of the unlock picture, so it belongs to that state alone.
    const LabelPtr price = unlock->add<Label>(data_gunLevels(gun).buy, price_font_size);
    price->set_box(price_box.size());
    price->set_position(price_box.centre());
    price->set_tint(price_color);
    // The order must match GunState, whose values serve as indexes into this list.
    const std::vector states{unlock, state_item("zhuan"), state_item("cancel")};
    return std::make_shared<gunBtnbase>(std::make_shared<engine::MenuItemToggle>(states), gun);
}

arsenalItem::arsenalItem(int gun) : ListItem(std::make_shared<Node>()), gunid(gun), gunBtn(gunBtnbase::create(gun))
{
    add_picture("slot", "ImagesVorn/wuqiku/cao.png", {0, 0});
    const std::string picture = gunConfigs(gun).showimagepng1;
    gunImage = add_button("gun", picture, picture, gun_place);
    gunImage->view->set_scale(gun_scale);
    add_part("toggle", gunBtn->view.ptr(), toggle_place);
    add_text("progress", bullets_progress(gun), progress_font_size, progress_box);
}

std::shared_ptr<arsenalItem> arsenalItem::create(int gun)
{
    return std::make_shared<arsenalItem>(gun);
}

} // namespace bw
