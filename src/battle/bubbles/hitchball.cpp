// A grid bubble's links and what follows them. Its ends are in hitchball_ends.cpp.
#include "battle/bubbles/hitchball.h"

#include "battle/layers/bubble_layer.h"
#include "battle/scenes/battle_scene.h"

#include <algorithm>

namespace bw {

// Closing a slot overwrites its whole link, so it holds no bubble and free() is false for it. Call
// this before linking, since hitchpoint measures every slot from the position set here.
void hitchball::set_position(Point position)
{
    ball::set_position(position);
    for (const Slot slot : grid::slots) {
        if (grid::closed_by_wall(position.x, slot))
            hook(slot) = {.closed = true};
    }
}

// Passing false clears only the flag, and the two upper slots stay as they are.
void hitchball::set_top(bool top)
{
    istop_ = top;
    if (top)
        hook(Slot::upper_left) = hook(Slot::upper_right) = {.closed = true};
}

std::optional<Point> hitchball::get_emptyhook() const
{
    for (const Slot slot : grid::slots) {
        if (hook(slot).free())
            return hitchpoint(slot);
    }
    return std::nullopt;
}

// The first link wins. hook_ball links the pair from the old bubble's side and set_hook from the
// new one's, so when link_free_slots comes by later, the slots already held keep their bubbles.
void hitchball::just_hook(Slot slot, hitchball& other)
{
    if (!neighbour(slot))
        hook(slot) = {.bubble = &other};
}

// Neighbours are looked up by position, so this bubble must already stand at its grid point. Both
// sides are linked here, and the neighbour needs no call of its own.
void hitchball::link_free_slots()
{
    for (const Slot slot : grid::slots) {
        if (hitchball* other = hook(slot).free() ? BattleManager::get_hitball_bypoint(hitchpoint(slot)) : nullptr) {
            just_hook(slot, *other);
            other->just_hook(grid::corr_id(slot), *this);
        }
    }
}

void hitchball::init_hook()
{
    link_free_slots();
    check_tophook();
}

// The two lists run in parallel: a bubble that sits at points[3] is entered at index 3 of the top
// hooks, which is where a shot at the top looks for a free place.
void hitchball::check_tophook()
{
    const auto points = BattleManager::gettopoint();
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (grid::sits_at(get_position(), points[index])) {
            set_top(true);
            BattleManager::gettophook()[index] = this;
        }
    }
}

// Only the links that point here are cleared, and this bubble keeps its own. Nulling its top hook
// makes that place free for the next shot.
void hitchball::remove_hooks()
{
    for_each_neighbour([this](hitchball& other, Slot) { other.removehook(*this); });
    if (istop_)
        std::ranges::replace(BattleManager::gettophook(), this, static_cast<hitchball*>(nullptr));
}

void hitchball::removehook(const hitchball& other)
{
    // The links are compared by address, so the caller need not know the slot. A cleared link is
    // free again and not closed.
    for (Hook& link : hook_) {
        if (link.bubble == &other)
            link = {};
    }
}

void hitchball::leave_grid()
{
    remove_hooks();
    BattleManager::removehitch(*this);
}

// Taken and closed slots are passed over even when they are closer. With free slots 30 and 45 away
// the shot takes the first, and at equal distances the earlier slot stays. Whether or not a slot
// is found, the shot is removed.
void hitchball::go_hook(ball& shot)
{
    std::optional<Slot> nearest;
    double least = 500;
    for (const Slot slot : grid::slots) {
        const double distance = glm::distance(hitchpoint(slot), shot.get_position());
        if (hook(slot).free() && distance < least) {
            nearest = slot;
            least = distance;
        }
    }

    if (nearest) {
        hook_ball(*nearest, shot);
    } else {
        shot.on_remove();
        BattleManager::battle()->just_needcheckfull();
    }
}

// Face and type are copied before the shot is removed, and nothing reads the shot after that. A
// bomb goes straight to its blast, so it skips the linking, collecting and dyeing of set_hook.
void hitchball::hook_ball(Slot slot, ball& shot)
{
    BattleScene& scene = *BattleManager::battle();
    hitchball& settled = scene.fallayer().add_bubble(hitchpoint(slot), shot.getface());
    settled.set_type(shot.get_type());
    just_hook(slot, settled);
    settled.check_tophook();
    shot.on_remove();
    if (is_bomb(settled.get_type()))
        scene.bomb_hit(settled);
    else
        settled.set_hook(grid::corr_id(slot), *this);
}

void hitchball::set_hook(Slot slot, hitchball& other)
{
    just_hook(slot, other);
    if (meet_neighbours())
        BattleManager::battle()->just_needcheckfull();
    else
        BattleManager::battle()->check_bomb(*this);
}

// Linking comes first because the other steps walk the links. Collecting a special bubble clears
// its link here, so checkdyeing sees just those that remain.
bool hitchball::meet_neighbours()
{
    link_free_slots();
    check_special();
    hitchball* dye = checkdyeing();
    if (dye)
        dye->dyeing();
    return dye != nullptr;
}

void hitchball::check_special()
{
    for_each_neighbour([](hitchball& other, Slot) { other.special_ball(); });
}

// Takes the first dye in slot order. A second one beside the bubble is left alone.
hitchball* hitchball::checkdyeing() const
{
    const auto dye =
        std::ranges::find_if(hook_, [](const Hook& link) { return link.bubble && is_dye(link.bubble->getface()); });
    return dye != hook_.end() ? dye->bubble : nullptr;
}

void hitchball::dyeing()
{
    set_visible(true);
    for_each_neighbour([this](hitchball& other, Slot) {
        // This leans on the order of BallFace: the faces that can be dyed must be numbered below
        // pudding.
        if (other.getface() < BallFace::pudding)
            other.dyefly(*this);
    });
}

// No visited mark is kept, so a bubble may be moved more than once. With links both ways, the
// centre is reached again through each of its neighbours.
void hitchball::hit_fly1()
{
    face_fly(std::nullopt);
    for_each_neighbour([](hitchball& other, Slot slot) { other.hit_fly2(slot); });
}

void hitchball::hit_fly2(Slot direction)
{
    face_fly(direction);
    for_each_neighbour([](hitchball& other, Slot slot) { other.face_fly(slot); });
}

// The mark keeps a bubble from joining twice, so the marks must be clear before a new search. A
// dyer on either side matches any face but blocker and boss. If a group of 2 gains two neighbours,
// it grows to 4 and the answer is true.
bool hitchball::check_willbomb(Bubbles& group)
{
    const std::size_t before = group.size();
    for_each_neighbour([&](hitchball& other, Slot) {
        if (other.willbomb_ || other.getface() == BallFace::blocker || other.getface() == BallFace::boss)
            return;
        if (other.getface() == getface() || other.get_type() == BallType::dyer || get_type() == BallType::dyer) {
            other.willbomb_ = true;
            other.set_visible(true);
            group.push_back(&other);
        }
    });
    return group.size() > before;
}

// A set mark means that nothing is known to hold the bubble yet. One unmarked neighbour is enough
// to clear it, and the news then spreads. If A is held and B and C hang below it in a chain, a
// call on B clears B and then C. The recursion ends because each call that goes on has cleared a
// mark.
void hitchball::check_willfall()
{
    const auto holds = [](const Hook& link) { return link.bubble && !link.bubble->willfall_; };
    if (!willfall_ || std::ranges::none_of(hook_, holds))
        return;
    willfall_ = false;
    for_each_neighbour([](hitchball& other, Slot) { other.check_willfall(); });
}

} // namespace bw
