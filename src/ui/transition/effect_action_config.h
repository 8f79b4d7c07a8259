// Node animations by name.
#pragma once

#include "shell/engine_names.h"

#include <optional>
#include <string_view>

namespace bw {

class effectAction_config {
public:
    static constexpr std::string_view JELLY = "jelly";
    static constexpr std::string_view JELLY2 = "jelly2";
    static constexpr std::string_view BLINK = "blink";
    static constexpr std::string_view EXPOUTL = "expOutL";
    static constexpr std::string_view EXPOUTR = "expOutR";
    static constexpr std::string_view POP = "pop";
    // It takes arguments, so the function of that name builds it.
    static constexpr std::string_view SCALE_ONE_TO_ONE = "Scale1to1";

    static std::optional<engine::Action> get_acction(std::string_view name);

    // Gives the node the first scale at once; the caller runs the result.
    static engine::Action Scale1to1(Node& node, float from, float to, double seconds, Callback done = {});
};

} // namespace bw
