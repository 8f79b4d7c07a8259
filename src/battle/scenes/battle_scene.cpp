// A scene's life: the build, the intro, pauses, the result and the teardown.
#include "battle/scenes/battle_scene.h"

#include "battle/battle_windows.h"
#include "battle/bubbles/boss.h"
#include "battle/place.h"
#include "battle/rules/aim.h"
#include "battle/scenes/field.h"
#include "engine/core/clock.h"
#include "shell/audio_manager.h"
#include "ui/window/game_ui_manager.h"

#include <utility>

namespace bw {

BattleScene::BattleScene() = default;
BattleScene::~BattleScene() = default;

// clang-format off
ballgun& BattleScene::gun() { return field_->gun; }
BubbleLayer& BattleScene::fallayer() { return *field_->fallayer; }
Node& BattleScene::background() { return *field_->bg; }
int BattleScene::combo() const { return field_->combo; }
int& BattleScene::scorefntNum() { return field_->scorefntNum; }
bool BattleScene::concluded() const { return field_->concluded; }
// clang-format on

void BattleScene::restar()
{
    // The running scene may be of the other kind, so its own game_over clears up. That has to come
    // before init_battle, because both scenes write to the same BattleManager state.
    if (BattleScene* running = BattleManager::battle())
        running->game_over();
    init_battle();
}

void BattleScene::build_field(const std::vector<BallFace>& shootlist)
{
    GameUIManager::show_window("fight");
    field_pictures_ = preload_field();
    // The accessors such as gun() and fallayer() dereference field_ unchecked, so they may be
    // called only between here and the reset in game_over.
    field_ = std::make_unique<Field>();
    BattleManager::battle() = this;
    BattleManager::hitKeyNum() = 0;
    BattleManager::score() = 0;
    setWin(WinState::playing);
    GameListener::add_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, touch_);
    if (FightUI* hud = BattleManager::fightUI())
        hud->setCfg();
    init_gun(shootlist);
}

void BattleScene::init_gun(const std::vector<BallFace>& shootlist)
{
    gun().set_position(launcher_point);
    gun().set_parent(*field_->view);
    gun().set_shootlist(shootlist);
}

void BattleScene::init_fallayer(std::unique_ptr<BubbleLayer> layer, const GridRows& cells)
{
    // The layer gets its parent and the gun its target before any cell is built. The replaced
    // layer, if there is one, is dropped here.
    replace_layer(std::move(layer));
    fallayer().init_ball(cells);
    fallayer().begin_fly();
}

std::unique_ptr<BubbleLayer> BattleScene::replace_layer(std::unique_ptr<BubbleLayer> layer)
{
    layer->set_parent(*field_->view);
    // The gun is switched over before the old layer is handed back, so the caller may destroy that
    // one without leaving the gun pointing at it.
    gun().set_fallayer(*layer);
    return std::exchange(field_->fallayer, std::move(layer));
}

void BattleScene::game_over()
{
    // Without a field nothing was built or it is already torn down, so a repeated call does
    // nothing.
    if (!field_)
        return;
    BattleManager::clearAll();
    GameUIManager::hide_window("fight");
    close_level_dialogs();
    GameListener::remove_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, touch_);
    // Calls off the steps guarded for this level before the field they would reach is destroyed.
    level_lifetime_.renew();
    field_.reset();
    BattleManager::isbegin() = false;
    BattleManager::shootnum() = 0;
    BattleManager::beginTime() = 0;
    BattleManager::battle() = nullptr;
}

void BattleScene::ready_go1()
{
    intro_began();
    field_->intro = place<engine::Skeleton>(*field_->view, {310, 1300}, 10, field_asset::intro_heroine);
    engine::Skeleton& heroine = *field_->intro;
    heroine.dress("go", engine::Picture(lettered_picture(field_asset::go_sign)));
    // The movement is started only to be held at frame 1 while the figure drops in. Once the drop
    // is over, ready_go2 plays it on from there.
    if (heroine.play("begin"))
        heroine.pause_at(1);
    heroine.set_frame_handler([this](engine::Skeleton&, const std::string& event, int) { actionEffCallBack(event); });
    heroine.run(
        act::sequence({act::ease(Ease::back_out, act::move_to(0.5, {310, 760})), act::call([this] { ready_go2(); })}));
}

void BattleScene::ready_go2()
{
    fallayer().go_fall();
    // Comes after go_fall, so that a pause made during the intro also holds the layer that was
    // just set going.
    apply_pause();
    // No shot has been fired yet. The call is made for its other effects: it sets the dead line
    // and lets the gun shoot if nothing halts play.
    fall_over();
    // A figure that could not be loaded would never report its end.
    if (field_->intro->movement().empty())
        eff_end();
    else
        field_->intro->play_from(1);
}

void BattleScene::actionEffCallBack(const std::string& event)
{
    if (event == "action_end")
        eff_end();
}

void BattleScene::eff_end()
{
    field_->intro.reset();
    gun().showgirl();
    intro_ended();
}

void BattleScene::boss_flyto()
{
    // The hold lasts for the banner's two seconds: half a second in, one at rest and half a second
    // out. By default banner_passed then releases it, but a scene may keep it longer.
    hold(true);
    AudioManager::playEffect(field_sound::boss_entry);
    const auto finish = [this] {
        field_->banner.reset();
        banner_passed();
    };
    field_->banner = place(*field_->view, {340, 1400}, 50, lettered_picture(field_asset::boss_banner));
    field_->banner->run(act::sequence(
        {act::move_to(0.5, {340, 568}), act::delay(1), act::move_to(0.5, {340, -170}), act::call(finish)}));
}

void BattleScene::pause(bool paused)
{
    field_->paused = paused;
    apply_pause();
}

void BattleScene::hold(bool held)
{
    field_->held = held;
    apply_pause();
}

// Works from the field's flags and takes no argument, so it has to be called after every change to
// them.
void BattleScene::apply_pause()
{
    fallayer().pause(field_->halted());
    if (boss* enemy = BattleManager::boss())
        enemy->pause(field_->halted());
    update_canshoot();
}

void BattleScene::update_canshoot()
{
    // A turn runs from fallnum(-1) to fall_over. The gun also waits while its shot is out and
    // during the short delay between a match and its pop.
    const bool turn_under_way = field_->turn_open || gun().shot() || !field_->dealybomb.isIdle();
    can_shoot(!field_->halted() && !turn_under_way);
}

void BattleScene::conclude()
{
    GameListener::remove_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, touch_);
    field_->concluded = true;
    // A grace period still running would otherwise end after the conclusion, reset the dead line
    // and call `settled`.
    field_->relivetimer.stop();
    field_->combo_effects.stopcombo();
    apply_pause();
    BattleManager::isbegin() = false;
}

void BattleScene::relive()
{
    revive({});
}

void BattleScene::revive(Callback settled)
{
    // Keeps the dead line quiet until the push-back has carried the grid clear of it.
    constexpr double far_above = 5000;
    constexpr double grace_seconds = 0.5;

    GameListener::add_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, touch_);
    setWin(WinState::playing);
    BattleManager::isbegin() = true;
    BattleManager::hide_ball(-1);
    fallayer().set_respeed(push_back::continued);
    fallayer().set_dealine(far_above);
    // Cleared before apply_pause, which would otherwise still see a concluded level.
    field_->concluded = false;
    apply_pause();

    // A second revival during the grace starts the count afresh.
    field_->relivetimer.stop();
    // A pause holds the push-back up, so it does not use up the grace either.
    field_->grace_steps = engine::steps_in(grace_seconds);
    field_->relivetimer.start(0, [this, settled = std::move(settled)](double) {
        // A paused tick returns before the count is touched. With a count of 3, two ticks pass and
        // the third goes on.
        if (field_->paused || --field_->grace_steps > 0)
            return;
        field_->relivetimer.stop();
        fallayer().update_dearline();
        update_canshoot();
        if (settled)
            settled();
    });
}

} // namespace bw
