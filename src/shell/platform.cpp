/*
 * Picks one of two constant profiles by flavour and keeps the flavour in use in the run state,
 * where callers change it through a reference.
 */
#include "shell/platform.h"

#include "engine/core/run_state.h"

namespace bw {
namespace {

// Switches that are not named are false.
constexpr PlatformProfile beta_profile{.guide = true, .mulit_language = true, .vip_index = 1};
constexpr PlatformProfile googleplay_profile{.facebook = true, .mulit_language = true, .vip_index = 2};

struct State {
    Platform_ZRKA tag = Platform_ZRKA::beta;
};

} // namespace

const PlatformProfile& Platform_Info(Platform_ZRKA flavour)
{
    return flavour == Platform_ZRKA::beta ? beta_profile : googleplay_profile;
}

Platform_ZRKA& Platform_Id::tag()
{
    return engine::run_state<State>().tag;
}

std::map<std::string, int> Platform_Id::creatEnumTable(const std::vector<std::string>& names, int base)
{
    std::map<std::string, int> numbers;
    // From base 0, the names a, b, a give b 2 and a 3, since a repeat overwrites.
    for (const std::string& name : names)
        numbers[name] = ++base;
    return numbers;
}

} // namespace bw
