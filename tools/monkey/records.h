// The player records that a monkey may start from, from a first start to one that is ready for the endless mode.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

enum class StartingRecord { fresh, mid_game, late_game, endless_ready };

inline constexpr int starting_record_count = 4;

StartingRecord starting_record_of_seed(std::uint64_t seed);
std::string_view name_of(StartingRecord record);

// Writes the record into the running game's store. A fresh one is left as the first start made it.
void write_starting_record(StartingRecord record);

} // namespace bw
