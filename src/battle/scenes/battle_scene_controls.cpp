// What a scene does when asked: touches, boosters, the push-back and the things that fly over the field.
#include "battle/place.h"
#include "battle/scenes/battle_scene.h"
#include "battle/scenes/field.h"
#include "shell/effect.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw {

void BattleScene::on_touch(const Touch& touch)
{
    // Below this are the HUD's buttons.
    constexpr float lowest_touch = 150;
    // This holds for the end of a touch as well: a drag released at 149 fires nothing and leaves
    // the gun turned as it was, while one released at 150 shoots.
    if (touch.point.y < lowest_touch)
        return;
    if (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved)
        gun().set_rotation(touch.point);
    else if (touch.phase == TouchPhase::ended)
        touch_ended(touch.point);
}

void BattleScene::touch_ended(Point point)
{
    gun().shoot(point);
}

void BattleScene::can_shoot(bool allowed)
{
    gun().set_canshoot(allowed);
}

void BattleScene::insert_item(BallType booster)
{
    gun().insertItemball(booster);
}

void BattleScene::go_change()
{
    gun().changeload();
}

void BattleScene::hit_respeend(std::optional<double> speed)
{
    // A speed that is passed in applies in every mode. Without one, only a grid that keeps sinking
    // is pushed back, at 1.2.
    if (speed || keeps_sinking())
        fallayer().set_respeed(speed.value_or(push_back::settled_shot));
}

void BattleScene::showWave()
{
    hit_respeend(push_back::wave);
    Effect wave(field_asset::wave_model);
    wave.set_parent(field_->view);
    wave.set_position(360, 640);
    wave.play(field_asset::wave_action, true);
    // The Effect itself ends with this function, so the field keeps hold of its sprite.
    field_->wave = wave.get_real_sprite();
}

void BattleScene::set_freeze()
{
    constexpr int seconds = 7;
    fallayer().setfreeze(seconds);
}

double BattleScene::getfallyer_cy()
{
    return fallayer().get_cy();
}

Point BattleScene::on_screen(Point point)
{
    // Only the height differs between layer and screen: with the layer at -200, a bubble at (300,
    // 900) shows at (300, 700).
    return point + Point{0, getfallyer_cy()};
}

void BattleScene::addfloatItem(FloatKind kind, Point point)
{
    // The item hangs in the UI layer and not in the field, so it may arrive after its level has
    // ended. The guard then drops the call, which would reach for a gun that is gone.
    const auto load = level_lifetime_.guard([this](BallType booster) { insert_item(booster); });
    place<floatItem>(*LayerManager::get_layer_ui(), on_screen(point), 50, kind, load)->go_float();
}

void BattleScene::add_debris(BallFace face, Point point)
{
    constexpr double first_speed = 10;
    auto& debris = field_->debris;
    // Finished pieces are cleared from the oldest on. One that still moves keeps the finished ones
    // behind it until a later call.
    while (!debris.empty() && !debris.front().moving())
        debris.pop_front();
    moveball& piece = debris.emplace_back();
    piece.set_position(on_screen(point));
    piece.setface(face);
    piece.set_parent(*LayerManager::get_layer_ui());
    piece.set_fallspeed(first_speed);
    piece.go_move();
}

void BattleScene::showlable(Point point, int number)
{
    // The clamp keeps the label off the edges: an x of 40 becomes 180. For number 0 the height is
    // taken as a screen height already, so the layer's offset is not added.
    const Point position{std::clamp(point.x, 180.0, 580.0), number != 0 ? on_screen(point).y : point.y};
    field_->caption =
        place(*LayerManager::get_layer_ui(), position, 10, field_picture(fmt::format("lable{}.png", number)));
    field_->caption->set_scale(0.1f);
    field_->caption->run(
        act::sequence({act::ease(Ease::elastic_out, act::scale_to(0.5, 0.6f)), act::delay(0.5), act::remove_self()}));
}

} // namespace bw
