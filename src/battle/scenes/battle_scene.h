// What a story level and an endless run have in common: the field, the intro, the controls and the turn of a shot.
#pragma once

#include "battle/battle_manager.h"
#include "battle/bubbles/float_item.h"
#include "battle/rules/sinking.h"
#include "engine/core/lifetime.h"
#include "engine/render/picture.h"
#include "shell/engine_names.h"
#include "shell/game_listener.h"

#include <memory>
#include <optional>

namespace bw {

class BubbleLayer;
class ballgun;

// The running one is BattleManager::battle(). A scene lasts for the run; all that belongs to one level is its Field.
class BattleScene {
public:
    virtual ~BattleScene();

    // For the HUD and the screens.

    // Null in an endless run.
    virtual const BattleConfig* battleCfg() const { return nullptr; }
    ballgun& gun();
    BubbleLayer& fallayer();
    // Matches in a row. It starts at 0, and a miss sets it to -1.
    int combo() const;

    // A shot in flight flies on. Resuming does nothing to a level that is won or lost.
    virtual void pause(bool paused);
    // Goes on with a lost level. One that was lost during a pause still waits for the resume.
    virtual void relive();
    // Ends whatever battle is running, and builds this one anew.
    void restar();
    virtual void game_over();
    virtual void closeTeach() = 0;

    void can_shoot(bool allowed);
    void insert_item(BallType booster);
    void go_change();
    void showWave();
    // Ends a turn, and acts on the result.
    void fall_over();

    // For the layer and the bubbles.

    void ready_go1();
    void boss_flyto();
    void setWin(WinState state) { BattleManager::isWin() = state; }
    // Whether the grid goes on sinking to the dead line, which is also when a settled shot pushes it back.
    virtual bool keeps_sinking() const = 0;
    void hit_respeend(std::optional<double> speed = {});
    void set_freeze();
    double getfallyer_cy();

    void check_bomb(hitchball& landed);
    void bomb_hit(hitchball& bomb);
    // Says that something left the grid in this turn, so that a drop test is owed.
    void set_needcheckfull(bool owed);
    void just_needcheckfull();
    void totelScore(int bubbles, bool match);
    // Hears of each shot (-1) and of each drop, with the place of its first bubble. Neither scene shows anything,
    // but a shot opens a turn that only fall_over closes.
    void fallnum(int count, Point first = {0, 0});

    // These take a point of the bubble layer.
    Point on_screen(Point point);
    void addfloatItem(FloatKind kind, Point point);
    void add_debris(BallFace face, Point point);
    void showlable(Point point, int number);
    // The score labels still on screen.
    int& scorefntNum();

protected:
    struct Blast {
        double radius;
        float scale;
    };
    struct Field;

    BattleScene();

    virtual void init_battle() = 0;
    // Shows the HUD and builds all but the grid. The context must describe the level by now.
    void build_field(const std::vector<BallFace>& shootlist);
    void init_fallayer(std::unique_ptr<BubbleLayer> layer, const GridRows& cells);
    // Takes the place of the present layer, which is given back.
    std::unique_ptr<BubbleLayer> replace_layer(std::unique_ptr<BubbleLayer> layer);
    Node& background();
    // Guards a step that is handed to someone else, so that the teardown calls it off.
    const engine::Lifetime& level_lifetime() const { return level_lifetime_; }

    virtual void intro_began() {}
    virtual void intro_ended() = 0;
    virtual void touch_ended(Point point);
    virtual void banner_passed() { hold(false); }
    // The scene's own pause, which neither ends nor is ended by the player's.
    void hold(bool held);
    virtual Blast big_blast() const = 0;

    // Tests for a result and presents it. False when play goes on.
    virtual bool present_result() = 0;
    // Stops play for a result, which from then on counts as presented.
    void conclude();
    bool concluded() const;
    // Takes play up again after a conclusion. `settled` runs once the push-back is under way.
    void revive(Callback settled);

private:
    void init_gun(const std::vector<BallFace>& shootlist);
    void ready_go2();
    // The intro figure's frame events, and its exit.
    void actionEffCallBack(const std::string& event);
    void eff_end();
    void on_touch(const Touch& touch);
    void apply_pause();
    void update_canshoot();
    void go_bomb();
    void ball_bomb();

    // Every level shows them, so they are kept from one level to the next and are not decoded and uploaded anew.
    std::vector<engine::Picture> field_pictures_;
    std::unique_ptr<Field> field_;
    Listener touch_{[this](const Touch& touch) { on_touch(touch); }};
    engine::Lifetime level_lifetime_;
};

} // namespace bw
