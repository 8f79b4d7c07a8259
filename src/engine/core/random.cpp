/*
 * Turns a 64-bit state into draws, advancing it once per draw.
 */
#include "engine/core/random.h"

#include "engine/core/fault.h"

namespace engine {

int Random::between(int low, int high)
{
    require(low <= high, "a random draw needs something to draw from");
    // Counted in 64 bits, because the full int range has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::real(double low, double high)
{
    // The top 53 bits fill a double exactly, giving a fraction from 0 to just below 1.
    return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
}

// SplitMix64: neighbouring seeds give unrelated runs from the first draw on.
std::uint64_t Random::next()
{
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace engine
