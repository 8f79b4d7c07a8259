/*
 * Reads and writes counts kept as text. Parsing is strict, and damaged text becomes an empty
 * optional or a pair of zeros.
 */
#include "player/stored_text.h"

#include "engine/storage/store.h"
#include "shell/utils.h"

#include <charconv>

namespace bw {

std::optional<int> parse_count(std::string_view text)
{
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // Comparing stop with end rejects "12a", and the sign test rejects "-1"; a number too large
    // for an int sets the error.
    return error == std::errc() && stop == end && count >= 0 ? std::optional(count) : std::nullopt;
}

StoredPair read_pair(const std::string& key)
{
    const auto pieces = Utils::Split(engine::store().get_string(key), ":");
    if (pieces.size() != 2)
        return {};
    const auto first = parse_count(pieces[0]);
    const auto second = parse_count(pieces[1]);
    // One bad half discards both: "950:x" reads as 0:0.
    return first && second ? StoredPair{*first, *second} : StoredPair{};
}

void write_pair(const std::string& key, StoredPair pair)
{
    engine::store().set_string(key, fmt::format("{}:{}", pair.first, pair.second));
}

} // namespace bw
