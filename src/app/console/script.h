// The Lua state in which the developer console's texts run. It is made on first use and lasts for the run.
#pragma once

#include <string_view>

namespace bw {

class Script {
public:
    // Throws engine::Fault, with Lua's message, for a text that does not compile or that fails.
    static void run(std::string_view text);
    // A full collection, if there is a state.
    static void collect_garbage();
};

} // namespace bw
