/*
 * Builds menus of picture buttons on the UI layer. Each item goes through placed, which gives it a
 * position, a scale and a tap handler. The handlers look up the player when tapped, not when the
 * button is made, so a button acts on whoever is the player at that moment.
 */
#include "action_scene/spells/spell_menu_manager.h"

#include "action_scene/creatures/hero.h"
#include "engine/widget/menu.h"
#include "ui/script_widgets/ui_frame_table.h"

namespace bw {
namespace {

using engine::MenuItemPtr;

constexpr int menu_z_order = 1;
constexpr float skill_scale = 2;
constexpr float career_scale = 1.2f;
constexpr Vec2 sign_lift{0, 4};

MenuItemPtr picture_item(const std::string& path)
{
    // The item gets the same picture twice, so a press does not change its look.
    return std::make_shared<engine::MenuItemImage>(path, path);
}

// The sheet's button is blank, so it is given a sign.
MenuItemPtr sheet_item()
{
    const auto face = [](int index) { return UIFrameTable::face(common_sheet::name, index); };
    const auto item = std::make_shared<engine::MenuItemSprite>(
        face(common_sheet::button_normal), face(common_sheet::button_selected), face(common_sheet::button_disabled));
    item->add<Sprite>("images/sword.png")->set_position(item->size().centre() + sign_lift);
    return item;
}

MenuItemPtr placed(MenuItemPtr item, Vec2 position, float scale, Callback on_tap)
{
    item->set_position(position);
    item->set_scale(scale);
    item->set_tap_handler(std::move(on_tap));
    return item;
}

MenuItemPtr skill_button(const std::string& picture, Vec2 position, int skill)
{
    return placed(picture_item(picture), position, skill_scale, [skill] {
        const auto hero = Hero::player();
        // A tap casts nothing itself: it stops the hero's driver and leaves the skill's number on
        // him.
        hero->driver().stop();
        hero->prepare_skill = skill;
    });
}

MenuItemPtr career_button(MenuItemPtr item, Vec2 position, career_type career)
{
    return placed(std::move(item), position, career_scale, [career] {
        const auto hero = Hero::player();
        // The career is set first, because set_avatar_model takes no argument and can learn of the
        // choice only from the hero. The animation is updated last, once the model is set.
        hero->career = career;
        hero->set_avatar_model();
        hero->update_animation();
    });
}

void add_menu(const std::vector<MenuItemPtr>& items)
{
    // Each call adds a further menu and replaces none.
    LayerManager::get_layer_ui()->add_child(std::make_shared<engine::Menu>(items), menu_z_order);
}

} // namespace

void SpellMenuManager::create_skillbtn()
{
    // The number decides what is prepared, not the picture's name: skill1.png gives 10002.
    add_menu({skill_button("images/skill1.png", {200, 300}, 10002), //
              skill_button("images/skill2.png", {200, 400}, 10003), //
              skill_button("images/skill3.png", {200, 500}, 10001)});
    // A caller of this function should not call create_careerbtn as well, or the career buttons
    // are added twice.
    create_careerbtn();
}

void SpellMenuManager::create_careerbtn()
{
    add_menu({career_button(sheet_item(), {200, 600}, career_type::CAREER_ZHANSHI),
              career_button(picture_item("images/21.png"), {300, 600}, career_type::CAREER_FASHI),
              career_button(picture_item("images/31.png"), {400, 600}, career_type::CAREER_GONGSHOU)});
}

} // namespace bw
