// Numbers that the player record keeps as text, alone or as a pair such as "950:3".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// Nothing unless the whole text is a decimal number from 0 up to the largest int.
std::optional<int> parse_count(std::string_view text);

struct StoredPair {
    int first = 0;
    int second = 0;
};

// 0:0 when the text is missing or malformed.
StoredPair read_pair(const std::string& key);
void write_pair(const std::string& key, StoredPair pair);

} // namespace bw
