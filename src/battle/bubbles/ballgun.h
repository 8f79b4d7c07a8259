// The launcher: the heroine, the bubble in her hands and the next one in its basket.
#pragma once

#include "battle/bubbles/moveball.h"
#include "engine/animation/skeleton.h"

#include <memory>
#include <vector>

namespace bw {

class BubbleLayer;

// It fires only through two gates: `canshoot` is the scene's, and `ready` is its own.
class ballgun {
public:
    ballgun();

    void set_parent(Node& parent);
    void set_position(Point on_screen);
    // The layer that shots fly on.
    void set_fallayer(BubbleLayer& layer) { fallayer_ = &layer; }
    // The faces that come first; random colours follow.
    void set_shootlist(std::vector<BallFace> faces) { shootlist_ = std::move(faces); }
    // Lengthens the list, and reads it from its start again.
    void justSet_shootlist(const std::vector<BallFace>& more);
    // Shows the heroine and loads the first two bubbles.
    void showgirl();

    bool get_canshoot() const { return canshoot_; }
    void set_canshoot(bool allowed) { canshoot_ = allowed; }
    // Loaded, and not busy reloading, swapping or taking a booster.
    bool ready() const { return ready_; }
    // Null until it is loaded.
    const ball* current() const { return ball_1_.get(); }
    const ball* next() const { return ball_2_.get(); }
    // Null unless one is in flight.
    const moveball* shot() const { return shot_ && shot_->moving() ? shot_.get() : nullptr; }
    const engine::Skeleton& girl() const { return *girl_; }

    // Both take a point of the screen.
    void set_rotation(Point touch);
    void shoot(Point touch);
    void changeload();
    // Puts a booster in front of the current bubble, as soon as it is ready. The stock pays only when it is fired.
    void insertItemball(BallType type);
    void loadline();

    // With a frame, the animation stands still there.
    void setgirl(std::string_view animation, std::optional<int> frame = {});
    void showWin();
    void showLost();
    void relive();
    void showCombo();

private:
    void init_ball();
    BallFace getlistface();
    void set_girlLook(double lean);
    void shootItem(BallType type);
    void reload();
    void begin_change();
    void changer_over();
    void actionEffCallBack(const std::string& event);
    void stand() { setgirl("stand", 1); }
    void show_bubbles(bool shown);

    OwnedNode<> view_ = std::make_shared<Node>();
    NodePtr gunsp_;
    engine::SkeletonPtr girl_;
    Point position_{0, 0};
    double pointAlg_ = 90;
    BubbleLayer* fallayer_ = nullptr;
    std::vector<BallFace> shootlist_;
    std::size_t currentIndex_ = 0;
    std::unique_ptr<ball> ball_1_;
    std::unique_ptr<ball> ball_2_;
    std::unique_ptr<moveball> shot_;
    bool ready_ = false;
    bool canshoot_ = false;
    timer changetimer_;
    timer insertimer_;
};

} // namespace bw
