// Where the ground of an action scene is drawn among its siblings.
#pragma once

#include <limits>

namespace bw {

// Behind everything, because a creature's own order falls below 0 as it walks up a world taller than the screen.
inline constexpr int ground_z_order = std::numeric_limits<int>::min();

} // namespace bw
