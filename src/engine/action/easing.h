// The curves that shape a change between its start (0) and its end (1).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    linear,
    quad_in,
    quad_out,
    sine_in,
    sine_out,
    sine_in_out,
    back_in,
    back_out,
    back_in_out,
    elastic_in,
    elastic_out,
    elastic_in_out,
    exponential_in,
    exponential_out,
    exponential_in_out,
    bounce_in,
    bounce_out,
};

double eased(Ease ease, double progress);

// The curve that retraces this one backwards.
Ease mirrored(Ease ease);

// By the names above, for data files.
std::optional<Ease> ease_named(std::string_view name);

} // namespace engine
