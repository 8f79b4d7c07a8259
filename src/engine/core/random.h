// Random numbers that depend on nothing but the seed, whatever the standard library.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // From low to high, both included.
    int between(int low, int high);
    // From low up to, but without, high.
    double real(double low = 0, double high = 1);

    template <class List>
    auto pick(const List& list)
    {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

// For draws that decide play.
Random& rng();
// For draws that only change the look, so that a new sparkle does not change how a seed plays.
Random& cosmetic_rng();

} // namespace engine
