// The game service's clock as it was last heard, and the fight lives that regrow by it. Both outlast the run.
#pragma once

#include "engine/storage/json.h"

#include <cstdint>

namespace bw {

class ServerTimeStore {
public:
    // Both are 0 before the first login, which therefore fills the fight lives.
    static std::int64_t getServertime();
    static void setServertime(std::int64_t seconds);
    static int getUserFightLife();
    static void setUserFightLife(int count);
};

// A reply's "stime", which may be a number or its digits as text. Nothing when it is missing, empty or no time.
std::optional<std::int64_t> server_time_of(const engine::Json& reply);

// One life for each whole half hour between the two times, up to 20.
int regrown_fight_lives(int count, std::int64_t stored_time, std::int64_t server_time);

} // namespace bw
