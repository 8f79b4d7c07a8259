#include "online/http/server_time.h"

#include <algorithm>
#include <charconv>

namespace bw {
namespace {

constexpr int most_fight_lives = 20;
constexpr int seconds_per_fight_life = 1800;

} // namespace

std::optional<std::int64_t> server_time_of(const engine::Json& reply)
{
    if (!reply.has("stime"))
        return std::nullopt;
    const engine::Json stime = reply["stime"];
    const std::string digits = stime.is_text() ? stime.as<std::string>() : stime.dump();
    const char* end = digits.data() + digits.size();
    std::int64_t seconds = -1;
    if (std::from_chars(digits.data(), end, seconds).ptr != end || seconds < 0)
        return std::nullopt;
    return seconds;
}

int regrown_fight_lives(int count, std::int64_t stored_time, std::int64_t server_time)
{
    if (count >= most_fight_lives || server_time <= stored_time)
        return count;
    const std::int64_t periods = (server_time - stored_time) / seconds_per_fight_life;
    return static_cast<int>(std::min<std::int64_t>(most_fight_lives, count + periods));
}

} // namespace bw
