#include "engine/core/run_state.h"

#include <algorithm>

namespace engine {

std::size_t RunStates::new_slot()
{
    static std::size_t count = 0;
    return count++;
}

void RunStates::keep(std::size_t slot, std::shared_ptr<void> state)
{
    by_slot_.resize(std::max(by_slot_.size(), slot + 1));
    by_slot_[slot] = state.get();
    by_age_.push_back({slot, std::move(state)});
}

// A destructor may ask for a state that has gone already; that one is made anew and goes next.
void RunStates::clear()
{
    while (!by_age_.empty()) {
        Kept newest = std::move(by_age_.back());
        by_age_.pop_back();
        newest.state.reset();
        by_slot_[newest.slot] = nullptr;
    }
}

} // namespace engine
