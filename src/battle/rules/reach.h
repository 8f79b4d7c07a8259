// How far the boosters reach.
#pragma once

namespace bw::reach {

// The radius of a bomb's blast.
inline constexpr double story_blast = 120;
inline constexpr double endless_blast = 240;
// How far an iron shot climbs after its first hit.
inline constexpr double bombdis = 230;

} // namespace bw::reach
