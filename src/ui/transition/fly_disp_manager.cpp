/*
 * Holds a node with its two end points and timing, and turns each request to move into one tagged
 * sequence of waiting, eased travel and callback.
 */
#include "ui/transition/fly_disp_manager.h"

namespace bw {
namespace {

constexpr int slide_tag = -100;

} // namespace

std::shared_ptr<FlyDispManager> FlyDispManager::createline(NodePtr node, Vec2 start, Vec2 end, double seconds,
                                                           double delay, Callback done)
{
    if (!node)
        return nullptr;
    node->set_position(start);
    auto line = std::make_shared<FlyDispManager>();
    line->disp = std::move(node);
    line->DelayTime = delay;
    line->fun = std::move(done);
    line->start_ = start;
    line->end_ = end;
    line->seconds_ = seconds;
    return line;
}

void FlyDispManager::slide(double delay, Ease curve, Vec2 target) const
{
    // The callback is part of the sequence, so a slide that is replaced does not call it.
    disp->stop_actions(slide_tag);
    disp->run(act::sequence({act::delay(delay), act::ease(curve, act::move_to(seconds_, target)), act::call(fun)}),
              slide_tag);
}

} // namespace bw
