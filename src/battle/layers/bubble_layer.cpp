/*
 * Moves the layer that carries a level's bubbles and keeps its offset, from which their height on
 * the screen follows. init_ball() places and links the cells, begin_fly() brings the layer in, and
 * go_fall() starts the timer that calls Update(). Each unfrozen step sinks the layer, tests the
 * lowest bubble against the dead line and lets pace() choose the next speed. A freeze counts
 * seconds on a second timer and holds the sinking, but not a push back.
 */
#include "battle/layers/bubble_layer.h"

#include "battle/scenes/battle_scene.h"

namespace bw {

BubbleLayer::BubbleLayer(double screenNum)
    : height_(grid::screen_height * screenNum),
      ballayer_(std::make_shared<Node>(Size{screen_size.width, static_cast<float>(height_)}))
{
    BattleManager::set_topheight(height_);
}

void BubbleLayer::set_parent(Node& parent)
{
    parent.add_child(ballayer_.ptr(), 2);
}

void BubbleLayer::set_position(double current_y)
{
    current_y_ = current_y;
    ballayer_->set_position(Point{0, current_y});
}

void BubbleLayer::init_ball(const GridRows& cells)
{
    BattleManager::gettophook().fill(nullptr);
    for (int row = 1; row <= std::ssize(cells); ++row) {
        for (int column = 1; column <= grid_columns; ++column) {
            if (const BallFace code = cells[row - 1][column - 1]; code != BallFace::empty)
                build_cell(grid::cell_centre(row, column, height_), code);
        }
    }
    // This hook may add more bubbles, so linking and the search for the lowest one come after it.
    after_cells();
    BattleManager::init_hook_allhitch();
    update_dearline();
}

hitchball& BubbleLayer::add_bubble(Point centre, BallFace face)
{
    // Growing a deque at its end leaves references to earlier bubbles valid, and the grid list
    // relies on them.
    hitchball& bubble = bubbles_.emplace_back();
    bubble.setface(face);
    bubble.set_position(centre);
    bubble.set_parent(*ballayer_);
    BattleManager::addhitch(bubble);
    return bubble;
}

void BubbleLayer::begin_fly()
{
    // The flight takes one second per screen of height.
    const double flytime = height_ / grid::screen_height;
    const auto arrive = [this] {
        set_position(0);
        update_dearline();
        BattleManager::battle()->ready_go1();
    };
    BattleManager::isbegin() = false;
    ballayer_->set_position(Point{0, -height_});
    ballayer_->run(act::sequence({act::move_to(flytime, {0, 0}), act::call(arrive)}));
}

void BubbleLayer::final_fly(Callback gone)
{
    // Cleared so that a later pause(false) does not start the sinking again.
    sinking_ = false;
    falltimer_.stop();
    ballayer_->run(act::sequence({act::move_to(0.5, Point{0, -height_}), act::hide(), act::call(std::move(gone))}));
}

void BubbleLayer::go_fall()
{
    BattleManager::isbegin() = true;
    sinking_ = true;
    pause(false);
}

void BubbleLayer::pause(bool paused)
{
    if (paused) {
        falltimer_.stop();
        freeze_.stop();
        return;
    }
    if (sinking_ && falltimer_.isIdle())
        falltimer_.start(0, [this](double) { Update(); });
    count_freeze();
}

void BubbleLayer::Update()
{
    const bool isfreeze = freezetime_ > 0;
    double y = isfreeze ? current_y_ : current_y_ - speed_;
    // With a speed of 2 and a push of 10 the layer rises by 8 in this step, or by 10 while frozen.
    if (respeed_ > 0) {
        y += respeed_;
        respeed_ = slackened(respeed_);
    }
    set_position(y);
    if (!isfreeze) {
        after_sinking();
        // This stays last, because the scene may replace the layer during the call.
        check_dead();
    }
}

void BubbleLayer::check_dead()
{
    if (lowest() >= dead_line_height)
        return pace();
    falltimer_.stop();
    BattleManager::battle()->setWin(WinState::lost);
    BattleManager::battle()->fall_over();
}

void BubbleLayer::pace()
{
    speed_ = BattleManager::battle()->keeps_sinking() ? speed_towards_dead_line(lowest(), respeed_ > 0)
                                                      : speed_into_reach(lowest(), speed_);
}

void BubbleLayer::setfreeze(int seconds)
{
    if (freezetime_ == 0)
        BattleManager::set_freezeAllBall(true);
    // Freezes add up: 3 seconds more, when 3 of 5 are left, make 6.
    freezetime_ += seconds;
    count_freeze();
}

void BubbleLayer::count_freeze()
{
    if (freezetime_ > 0 && freeze_.isIdle())
        freeze_.start(1, [this](double) { freezeing(); });
}

void BubbleLayer::freezeing()
{
    if (--freezetime_ > 0)
        return;
    freeze_.stop();
    BattleManager::set_freezeAllBall(false);
}

} // namespace bw
