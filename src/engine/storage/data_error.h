// What a reader throws to refuse malformed data, as opposed to the Fault of a programming error.
#pragma once

#include <stdexcept>

namespace engine {

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace engine
