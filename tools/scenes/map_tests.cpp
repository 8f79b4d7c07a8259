// Two scenes on the tile map "map2": a button that opens Bluetooth, and a test of skeletons, particles and vibration.
#include "app/game_world.h"
#include "engine/animation/particles.h"
#include "engine/core/run_state.h"
#include "engine/storage/store.h"
#include "engine/widget/label.h"
#include "payment/android_helper.h"
#include "scenes/scenes.h"
#include "shell/log.h"
#include "ui/component/component_util.h"
#include "ui/script_widgets/menu_buttons.h"

namespace bw {
namespace {

constexpr Vec2 left_button{0, 50};
constexpr Vec2 right_button{600, 50};
constexpr int vibration_milliseconds = 500;
// Serves twice: stored at the first start, and shown whenever the stored name is empty.
constexpr const char* default_user_name = "pppppp";
constexpr const char* user_name_key = "UserName";

// What the button handlers need after the scene has opened. They are plain functions without
// captures, so they reach it through stage().
struct Stage {
    // Keeps the button objects, since the layer is given only their views.
    std::vector<ExtMenuItemImagePtr> buttons;
    ArmaturePtr boss;
    engine::SkeletonPtr skill;
    // Index of the skill's current movement, starting at the first.
    int movement = 0;
};

Stage& stage()
{
    return engine::run_state<Stage>();
}

Node& layer()
{
    return *LayerManager::get_layer_model();
}

// Takes a plain function pointer, so a handler can carry no state of its own.
void add_button(Vec2 position, void (*on_click)())
{
    constexpr const char* picture = "ImagesVorn/button/tu1.png";
    const ExtMenuItemImagePtr button = ComponentUtil::createMenuItemImage(picture, picture);
    layer().add_child(button->view.ptr());
    button->setPosition(position);
    button->setTouchClickFun([on_click](AbstractNode&) { on_click(); });
    stage().buttons.push_back(button);
}

// Without a phone bridge, as on a desktop, the click only leaves a line in the log.
void ask_for_bluetooth()
{
    AndroidHelper* bridge = AndroidHelper::installed();
    print(bridge ? "opening Bluetooth" : "no phone bridge to open Bluetooth");
    if (bridge)
        bridge->blueToothOpend();
}

// Fills in the boss and the skill, which play_next_movement uses without a check. It must
// therefore run before a button with that handler can be clicked.
void add_skeletons()
{
    Stage& s = stage();
    // create_armature yields a key, not the armature itself, which is then looked up in the
    // world's table.
    s.boss = GameWorld::armatures().at(GameWorld::create_armature("BoosMonster", {.armaturefile = "shitou"}).value());
    s.boss->set_position({500, 300});

    s.skill = layer().add<engine::Skeleton>("armature/Export/skill3.ExportJson");
    s.skill->play_index(s.movement);
    s.skill->set_anchor(anchor_centre);
    s.skill->set_position({360, 640});
    s.skill->set_frame_handler([](engine::Skeleton& skill, const std::string& event, int frame) {
        logf("frame event {} of frame {}, at frame {}", event, frame, skill.frame());
    });
}

void play_next_movement()
{
    Stage& s = stage();
    // Guards the remainder below, which is undefined for a count of zero. Three movements play as
    // 0, 1, 2 and then 0 again.
    if (s.skill->movement_count() > 0) {
        s.movement = (s.movement + 1) % s.skill->movement_count();
        s.skill->play_index(s.movement);
    }
    s.boss->play_animation("attack");
    if (AndroidHelper* bridge = AndroidHelper::installed())
        bridge->vibrator(vibration_milliseconds);
    else
        print("no phone bridge to vibrate");
}

void setUserName(const std::string& name)
{
    engine::store().set_string(user_name_key, name);
}

// An empty stored name counts as none and gives the fallback.
std::string getUserName(const std::string& fallback)
{
    const std::string name = engine::store().get_string(user_name_key);
    return name.empty() ? fallback : name;
}

void add_user_name()
{
    constexpr float font_size = 38;
    constexpr int z_order = 100;
    // The flag makes this happen once for a record; later starts leave the stored name as it is.
    // The name is written before the label reads it back.
    if (!GameManager::getOpenGameFirst()) {
        setUserName(default_user_name);
        GameManager::setOpenGameFirst(true);
        print("first start: the user name is stored");
    }
    const auto label = std::make_shared<engine::Label>(getUserName(default_user_name), font_size);
    label->set_position({screen_centre.x, screen_size.height - 50});
    layer().add_child(label, z_order);
}

} // namespace

void open_bluetooth(const SceneArguments&)
{
    GameWorld::game_gamemap::init(layer(), "map2");
    add_button(left_button, ask_for_bluetooth);
}

// The skeletons come before the buttons because the handlers rely on them. Both buttons do the
// same from either side of the screen.
void open_armature(const SceneArguments&)
{
    GameWorld::game_gamemap::init(layer(), "map2");
    add_skeletons();
    layer().add<engine::Particles>("Particles/SmallSun.plist");
    add_button(left_button, play_next_movement);
    add_button(right_button, play_next_movement);
    add_user_name();
}

} // namespace bw
