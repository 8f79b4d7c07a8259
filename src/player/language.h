// The languages that the game speaks, by their stored ids.
#pragma once

namespace bw {

enum class Language { chinese = 1, english = 2 };

} // namespace bw
