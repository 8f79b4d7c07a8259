// The ids of the texts that windows of several kinds share.
#pragma once

namespace bw::common_text {

inline constexpr int share = 30;
inline constexpr int buy = 32;
inline constexpr int claim = 37;
inline constexpr int share_hint = 38;
inline constexpr int reward = 56;
inline constexpr int your_reward = 87;
// With a field for the amount.
inline constexpr int gold_amount = 88;

} // namespace bw::common_text
