// How the game service's replies give its clock, and how fight lives regrow by it. GameManager keeps both.
#pragma once

#include "engine/storage/json.h"

#include <cstdint>

namespace bw {

// A reply's "stime", which may be a number or its digits as text. Nothing when it is missing, empty or no time.
std::optional<std::int64_t> server_time_of(const engine::Json& reply);

// One life for each whole half hour between the two times, up to 20.
int regrown_fight_lives(int count, std::int64_t stored_time, std::int64_t server_time);

} // namespace bw
