// Partial application of a function.
#pragma once

#include <functional>
#include <utility>

namespace bw {

// Gives a function that passes the bound values first. An object, so that a call never finds std::bind instead.
inline constexpr auto bind = []<class... Parts>(Parts&&... function_and_values) {
    return std::bind_front(std::forward<Parts>(function_and_values)...);
};

} // namespace bw
