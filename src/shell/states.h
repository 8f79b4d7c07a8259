// The game clock that the action scene reads, and its tick.
#pragma once

namespace bw {

class States {
public:
    static constexpr double game_time = 0;
    static constexpr double game_addlife_time = 0;

    static void init();
    static void tick(double /*elapsed*/) {}
};

} // namespace bw
