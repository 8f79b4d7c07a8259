// State that belongs to the current run: what a manager keeps in place of static members.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// One object of each type that is asked for, made on first use and destroyed, newest first, when the run ends.
class RunStates {
public:
    template <class State>
    State& get()
    {
        static const std::size_t slot = new_slot();
        if (slot >= by_slot_.size() || !by_slot_[slot])
            keep(slot, std::make_shared<State>());
        return *static_cast<State*>(by_slot_[slot]);
    }

    void clear();

private:
    struct Kept {
        std::size_t slot;
        std::shared_ptr<void> state;
    };

    static std::size_t new_slot();
    void keep(std::size_t slot, std::shared_ptr<void> state);

    std::vector<void*> by_slot_;
    std::vector<Kept> by_age_;
};

RunStates& run_states();

template <class State>
State& run_state()
{
    return run_states().get<State>();
}

} // namespace engine
