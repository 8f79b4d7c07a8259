/*
 * Splits texts, formats durations, clock times and stamps, rounds numbers, and picks bits or
 * hexadecimal digits out of integers. The functions keep no state between calls; the two clock
 * formats share time_of_day, and the byte and bit readers share bits_at.
 */
#include "shell/utils.h"

#include "engine/core/fault.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bw {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

// The position-th group of `width` bits.
int bits_at(std::int64_t number, int position, int width)
{
    constexpr std::int64_t sign_bit = 63;
    // Byte 2 starts at bit (2 - 1) * 8 = 8. The clamp makes positions below 1 read the first group
    // and keeps the shift under 64, where it would become undefined; past the end only copies of
    // the sign bit are left.
    const std::int64_t shift = std::clamp<std::int64_t>((std::int64_t{position} - 1) * width, 0, sign_bit);
    return static_cast<int>((number >> shift) & ((1 << width) - 1));
}

int time_of_day(std::optional<int> seconds)
{
    // An absent or negative count becomes midnight, and whole days drop out: 90061 gives 3661.
    return std::max(seconds.value_or(0), 0) % day;
}

} // namespace

std::vector<std::string> Utils::Split(std::string_view text, std::string_view separator)
{
    engine::require(!separator.empty(), "the separator is empty");
    std::vector<std::string> items;
    // Only the view moves forward; what is left after the last separator becomes the last item.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    items.emplace_back(text);
    return items;
}

std::string Utils::formatTime(int seconds)
{
    if (seconds < minute)
        return fmt::format("{}秒", seconds);
    // Larger units are put in front one by one: 3725 gives 2分5秒, then 1小时2分5秒.
    std::string text = fmt::format("{}分{}秒", seconds % hour / minute, seconds % minute);
    if (seconds >= hour)
        text = fmt::format("{}小时{}", seconds % day / hour, text);
    if (seconds >= day)
        text = fmt::format("{}天{}", seconds / day, text);
    return text;
}

std::string Utils::second_to_24time_str(std::optional<int> seconds)
{
    const int time = time_of_day(seconds);
    return fmt::format("{}:{}:{}", time / hour, time % hour / minute, time % minute);
}

std::string Utils::second_to_24time_str_with0(std::optional<int> seconds)
{
    const int time = time_of_day(seconds);
    return fmt::format("{:02}:{:02}", time % hour / minute, time % minute);
}

std::string Utils::get_custom_format_time(const std::string& format, std::time_t stamp)
{
    constexpr std::time_t wrap = std::time_t{1} << 31;
    const std::time_t time = (stamp > wrap ? stamp - wrap : stamp) + MINI_DATE_TIME_BASE;
    std::tm parts{};
    if (!localtime_r(&time, &parts))
        return {};
    std::array<char, 256> text{};
    // strftime returns 0 when the text and its terminator do not fit the array, which makes the
    // result empty.
    return {text.data(), std::strftime(text.data(), text.size(), format.c_str(), &parts)};
}

double Utils::getIntPart(double number)
{
    return std::trunc(number);
}

double Utils::math_round(double number)
{
    // For -2.5 the floor is -3 and the difference 0.5, so the ceiling, -2, is taken; std::round
    // would give -3.
    return number - std::floor(number) >= 0.5 ? std::ceil(number) : std::floor(number);
}

int Utils::get_byte_by_position(std::int64_t number, int position)
{
    return bits_at(number, position, 8);
}

int Utils::get_bit_by_position(std::int64_t number, int position)
{
    return bits_at(number, position, 1);
}

std::string Utils::hex_to_dec(std::uint64_t number)
{
    return fmt::format("{:02x}", number & 0xff);
}

std::string Utils::c3_dec_to_hex(std::uint64_t number)
{
    return fmt::format("{:06x}", number & 0xffffff);
}

} // namespace bw
