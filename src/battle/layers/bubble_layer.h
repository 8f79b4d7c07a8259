// The tall, transparent layer that carries the grid and the shots: it flies in, sinks, is pushed back and freezes.
#pragma once

#include "battle/bubbles/hitchball.h"
#include "battle/rules/sinking.h"
#include "shell/timer.h"

#include <deque>

namespace bw {

// It owns every grid bubble that was ever on it, so a link to one never dangles. With it go the bubbles' labels,
// flights and delayed pops.
class BubbleLayer {
public:
    // So many screens high, which becomes the context's `topheight`.
    explicit BubbleLayer(double screenNum);
    virtual ~BubbleLayer() = default;

    void set_parent(Node& parent);
    Node& get_layer() { return *ballayer_; }
    // A point's height on the screen is its y plus this.
    double get_cy() const { return current_y_; }
    void set_position(double current_y);

    void init_ball(const GridRows& cells);
    // Puts a new bubble on the layer and at the end of the grid list, as yet unlinked.
    hitchball& add_bubble(Point centre, BallFace face);

    // From below the screen, and then the scene's intro begins.
    void begin_fly();
    // Starts sinking.
    void go_fall();
    // One step of sinking. The scene may replace the layer in it.
    void Update();
    // Before go_fall there is nothing to resume.
    void pause(bool paused);
    // Drops out of the screen and then calls back.
    void final_fly(Callback gone);

    double speed() const { return speed_; }
    // Whether it has slowed down because the dead line is near.
    bool crawling() const { return speed_ == sink_speed::crawl; }
    void set_respeed(double speed) { respeed_ = speed; }
    void setfreeze(int seconds);

    // The y of the lowest bubble when that was last looked for.
    double dearline() const { return dearline_; }
    void set_dealine(double y) { dearline_ = y; }
    void update_dearline() { dearline_ = BattleManager::get_bottomLine(); }

protected:
    virtual void build_cell(Point centre, BallFace code) = 0;
    // Called when the record's cells are placed, before anything is linked.
    virtual void after_cells() {}
    // Called in every step that it is not frozen, before the test of the dead line.
    virtual void after_sinking() {}
    // Chooses the next step's speed.
    virtual void pace();

    void halt() { speed_ = 0; }
    double height() const { return height_; }
    // On the screen.
    double top_edge() const { return height_ + current_y_; }
    double lowest() const { return dearline_ + current_y_; }

private:
    void check_dead();
    void count_freeze();
    void freezeing();

    double height_;
    OwnedNode<> ballayer_;
    std::deque<hitchball> bubbles_;
    double current_y_ = 0;
    double speed_ = sink_speed::at_start;
    double respeed_ = 0;
    double dearline_ = 0;
    bool sinking_ = false;
    int freezetime_ = 0;
    timer falltimer_;
    timer freeze_;
};

} // namespace bw
