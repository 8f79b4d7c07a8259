/*
 * Runs the launcher: it loads bubbles from the shoot list, aims, fires, swaps and takes boosters,
 * with the heroine's animation to match. showgirl fills both seats; shoot hands the held bubble's
 * face and type to a new moveball, and reload moves the basket's face into the hand. Firing,
 * swapping and taking a booster close ready_, and the end of the reload or changer_over opens it.
 * shoot also closes canshoot_, which has to be opened again through set_canshoot. The layer must
 * be set before the first shot.
 */
#include "battle/bubbles/ballgun.h"

#include "battle/field_assets.h"
#include "battle/layers/bubble_layer.h"
#include "battle/place.h"
#include "battle/rules/aim.h"
#include "battle/scenes/battle_scene.h"
#include "engine/core/random.h"
#include "player/util_data.h"
#include "shell/audio_manager.h"

#include <fmt/format.h>

namespace bw {
namespace {

// From the launcher's point.
constexpr Point in_hand{10, 25};
constexpr Point in_basket{-220, 0};
constexpr Point under_basket{-220, -40};
constexpr Point booster_source{267, -6};
constexpr Point small_bomb_source{187, -26};

constexpr double handling_seconds = 0.3;
constexpr int level_with_free_boosters = 2;

} // namespace

ballgun::ballgun()
    : gunsp_(place<Node>(*view_, {0, 0}, 2)), girl_(place<engine::Skeleton>(*view_, {-15, 42}, 1, field_asset::heroine))
{
    girl_->set_visible(false);
    girl_->set_frame_handler([this](engine::Skeleton&, const std::string& event, int) { actionEffCallBack(event); });
    stand();
    place(*view_, in_basket, 1, field_picture("box1.png"));
    place(*view_, {-200, -37}, 10, field_picture("box2.png"));
}

void ballgun::set_parent(Node& parent)
{
    parent.add_child(view_.ptr(), 3);
}

void ballgun::set_position(Point on_screen)
{
    position_ = on_screen;
    view_->set_position(on_screen);
}

void ballgun::justSet_shootlist(const std::vector<BallFace>& more)
{
    currentIndex_ = 0;
    shootlist_.insert(shootlist_.end(), more.begin(), more.end());
}

BallFace ballgun::getlistface()
{
    // The index also counts past the end of the list. With three entries, calls one to three read
    // them, and the fourth gives random and leaves the index at 4.
    const std::size_t index = currentIndex_++;
    return index < shootlist_.size() ? shootlist_[index] : BallFace::random;
}

void ballgun::showgirl()
{
    girl_->set_visible(true);
    init_ball();
}

void ballgun::init_ball()
{
    const auto load = [this](Point seat) {
        auto bubble = std::make_unique<ball>();
        bubble->setface(getlistface());
        bubble->set_position(seat);
        bubble->set_parent(*view_);
        return bubble;
    };
    // The hand is loaded first, so it gets the earlier entry of the list.
    ball_1_ = load(in_hand);
    ball_2_ = load(in_basket);
    ready_ = true;
}

void ballgun::set_rotation(Point touch)
{
    pointAlg_ = aim_angle(position_, touch);
    // The lean is measured from 90 degrees: an angle of 60 gives 30, and 120 gives -30.
    set_girlLook(90 - pointAlg_);
}

void ballgun::set_girlLook(double lean)
{
    if (const auto frame = look_frame(lean))
        setgirl("look", frame);
}

void ballgun::shoot(Point touch)
{
    if (!canshoot_ || !ready_)
        return;
    canshoot_ = ready_ = false;
    AudioManager::playEffect(field_sound::shoot);
    BattleManager::battle()->fallnum(-1);
    // This must come before the shooting pose and go_move_alg, since both use the pointAlg_ it
    // sets.
    set_rotation(touch);
    setgirl(get_girlshoot(90 - pointAlg_));

    // The type is read before reload turns the held bubble back to normal. A booster leaves
    // shootnum alone and is charged to the stock instead.
    const BallType type = ball_1_->get_type();
    if (type == BallType::normal)
        --BattleManager::shootnum();
    else
        shootItem(type);

    shot_ = std::make_unique<moveball>();
    shot_->setface(ball_1_->getface());
    shot_->set_parent(fallayer_->get_layer());
    // It follows setface because the later picture wins: a booster must show its own and not the
    // face it keeps.
    shot_->set_type(type);
    shot_->set_speed(shot_speed);
    shot_->set_bound(true);
    // position_ is a point of the screen, and taking off the layer's cy turns it into one of the
    // layer: y 200 with a cy of 50 starts the shot at 150.
    shot_->set_position(position_ - Point{0, fallayer_->get_cy()});
    shot_->go_move_alg(pointAlg_);
    reload();
}

void ballgun::shootItem(BallType type)
{
    if (BattleManager::battleId() != level_with_free_boosters)
        UtilData::add_tool_nums(type, -1);
}

// Only the views travel: both bubbles count as being in their seats at once.
void ballgun::reload()
{
    constexpr float jump_height = 50;
    constexpr double growing_seconds = 0.4;
    ball_1_->setface(ball_2_->getface());
    ball_1_->set_type(BallType::normal);
    ball_2_->setface(getlistface());

    Node& current = *ball_1_->get_view();
    current.set_position(in_basket);
    current.run(act::jump_to(handling_seconds, in_hand, jump_height, 1));

    Node& next = *ball_2_->get_view();
    // The gate opens after 0.3 seconds but the growth lasts 0.4, so a quick second shot can find
    // the last growth still running.
    next.stop_all_actions();
    next.set_scale(0.5);
    next.set_position(under_basket);
    next.run(act::scale_to(growing_seconds, 1));
    next.run(act::sequence({act::move_to(handling_seconds, in_basket), act::call([this] { ready_ = true; })}));
}

void ballgun::changeload()
{
    // ready_ is tested first, because ball_1_ is null until init_ball has run. A booster in hand
    // cannot be swapped.
    if (!ready_ || ball_1_->get_type() != BallType::normal)
        return;
    const BallFace held = ball_1_->getface();
    ball_1_->setface(ball_2_->getface());
    ball_2_->setface(held);
    // The faces have changed places already; the two flights only show it, each starting from the
    // other seat.
    ball_1_->hide_tojump(in_basket, handling_seconds);
    setgirl("down");
    begin_change();
}

void ballgun::insertItemball(BallType type)
{
    if (ball_1_ && ball_1_->get_type() == BallType::small_bomb)
        return;
    if (!ready_) {
        // The request is tried again on each tick until the launcher is ready. One that comes
        // while another waits and ready_ is still closed is dropped.
        if (insertimer_.isIdle())
            insertimer_.start(0, [this, type](double) { insertItemball(type); });
        return;
    }

    if (type == BallType::bomb)
        AudioManager::playEffect(field_sound::bomb_loaded);
    insertimer_.stop();
    // The next bubble makes way, and its list entry is drawn again.
    if (ball_1_->get_type() == BallType::normal && currentIndex_ > 0)
        --currentIndex_;
    // Say the hand holds entry 3, the basket entry 4, and the index is 5. The index drops to 4 and
    // the basket takes entry 3, so the reload after the booster puts 3 in the hand and reads 4
    // again. When a booster replaces a booster, the basket already has the face kept under it, and
    // the index stays.
    ball_2_->setface(ball_1_->getface());
    ball_1_->set_type(type);
    ball_1_->hide_tojump(type == BallType::small_bomb ? small_bomb_source : booster_source, handling_seconds);
    begin_change();
}

void ballgun::begin_change()
{
    ready_ = false;
    ball_2_->hide_tofly(in_hand, handling_seconds);
    // The delay equals the length of both flights, so the gate opens as they land.
    changetimer_.start(handling_seconds, [this](double) { changer_over(); });
}

void ballgun::changer_over()
{
    changetimer_.stop();
    ready_ = true;
    // A booster that arrives after the result must not cut the cheer or the tears short.
    if (ball_1_->get_view()->visible())
        stand();
}

void ballgun::loadline()
{
    gunsp_->remove_all_children();
    // A booster gets no line, and the old one is gone by now.
    if (ball_1_ && ball_1_->get_type() == BallType::normal)
        place(*gunsp_, {0, 150}, 1, field_picture(fmt::format("line{}.png", code_of(ball_1_->getface()))));
}

void ballgun::setgirl(std::string_view animation, std::optional<int> frame)
{
    // The frame is applied only when play reports success, so a failed call does not freeze
    // whatever is running.
    if (girl_->play(animation) && frame)
        girl_->pause_at(*frame);
}

void ballgun::actionEffCallBack(const std::string& event)
{
    if (event == "action_end")
        stand();
}

void ballgun::show_bubbles(bool shown)
{
    // Both bubbles are made together in init_ball, so one test serves for the two.
    if (ball_1_) {
        ball_1_->set_visible(shown);
        ball_2_->set_visible(shown);
    }
}

void ballgun::showWin()
{
    show_bubbles(false);
    setgirl(engine::cosmetic_rng().pick(std::array{"full", "full", "rabbit"}));
}

void ballgun::showLost()
{
    show_bubbles(false);
    setgirl(engine::cosmetic_rng().pick(std::array{"sad", "fall"}));
}

void ballgun::relive()
{
    show_bubbles(true);
    stand();
}

void ballgun::showCombo()
{
    // Five names fill an array of eight, so three of the entries are empty and bring no cheer.
    constexpr std::array<std::string_view, 8> cheers{"cool", "happy", "hat", "oh~yeah", "oh~yeah2"};
    if (const std::string_view cheer = engine::cosmetic_rng().pick(cheers); !cheer.empty())
        setgirl(cheer);
}

} // namespace bw
