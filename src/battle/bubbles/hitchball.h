// A bubble fixed in the grid: its links to six neighbours, the landing of a shot beside it, and its ways of going.
#pragma once

#include "battle/battle_manager.h"
#include "battle/bubbles/ball.h"

#include <array>

namespace bw {

class hitchball final : public ball {
public:
    using Slot = grid::Slot;

    // Also closes the slots that a wall is in the way of.
    void set_position(Point position) override;
    bool get_top() const { return istop_; }
    void set_top(bool top);

    // Links.

    // Null for a slot that is free or closed.
    hitchball* neighbour(Slot slot) const { return hook(slot).bubble; }
    // The point of the first free slot.
    std::optional<Point> get_emptyhook() const;
    // Links one way, unless the slot holds a bubble.
    void just_hook(Slot slot, hitchball& other);
    // Links both ways to whatever sits at a free slot, and takes the top slot that it sits in.
    void init_hook();
    void check_tophook();
    // Its neighbours and the top slots forget it.
    void remove_hooks();
    void removehook(const hitchball& other);
    // As remove_hooks, and so does the grid list.
    void leave_grid();

    // The landing of a shot.

    bool check_hit(const ball& shot) const { return grid::touches(shot.get_position(), get_position()); }
    // Settles the shot in the nearest free slot, removes it and plays the turn out.
    void go_hook(ball& shot);
    // For a bubble that has just settled: links it, collects what is beside it and dips into a neighbouring dye.
    // True when there was a dye.
    bool meet_neighbours();
    // Collects a pudding, an item or gold. With `hit` the boss's cell takes a hit, and only then is the answer true.
    bool special_ball(bool hit = false);
    // The jiggle of a landing, which spreads over two rings.
    void hit_fly1();

    // The group search and the drop test.

    // Marks and appends the neighbours that may join. True when there were any.
    bool check_willbomb(Bubbles& group);
    void check_willfall();
    bool get_willbomb() const { return willbomb_; }
    void set_willbomb(bool marked) { willbomb_ = marked; }
    bool get_willfall() const { return willfall_; }
    void set_willfall(bool marked) { willfall_ = marked; }

    // Its ends. `place` counts from 1 within the group or the drop. Each removes the bubble when its label has gone.

    void big_bomb(int place);
    void just_big_bomb(int place);
    void just_big_bombhit();
    void go_fall(int place);

private:
    struct Hook {
        hitchball* bubble = nullptr;
        bool closed = false;

        bool free() const { return !bubble && !closed; }
    };

    Hook& hook(Slot slot) { return hook_[static_cast<int>(slot) - 1]; }
    const Hook& hook(Slot slot) const { return hook_[static_cast<int>(slot) - 1]; }
    Point hitchpoint(Slot slot) const { return grid::slot_point(get_position(), slot); }

    // Each slot is read when its turn comes, so the visit may change the links.
    template <class Visit>
    void for_each_neighbour(Visit visit)
    {
        for (const Slot slot : grid::slots) {
            if (hitchball* other = neighbour(slot))
                visit(*other, slot);
        }
    }

    void link_free_slots();
    void hook_ball(Slot slot, ball& shot);
    void set_hook(Slot slot, hitchball& other);
    void check_special();
    hitchball* checkdyeing() const;
    void dyeing();
    void hit_fly2(Slot direction);

    void give_reward();
    void scorefly(int place);
    void scorefly2(int place);
    void show_label(int points, const char* font);

    std::array<Hook, grid::slots.size()> hook_;
    bool istop_ = false;
    bool willbomb_ = false;
    bool willfall_ = false;
    OwnedNode<> emitter_;
    OwnedNode<> label_;
};

// Puddings, items and gold, which are collected and not popped.
constexpr bool is_special(BallFace face)
{
    return face == BallFace::pudding || face == BallFace::item || face == BallFace::gold;
}

constexpr bool is_bomb(BallType type)
{
    return type == BallType::bomb || type == BallType::small_bomb;
}

} // namespace bw
