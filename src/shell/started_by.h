// Which place in the code started each running timer or callback.
#pragma once

#include "shell/log.h"

#include <map>
#include <source_location>

namespace bw {

template <class Timer>
using StartedBy = std::map<const Timer*, std::source_location>;

template <class Timer>
void print_started_by(std::string_view heading, const StartedBy<Timer>& running, std::string_view rule)
{
    print(heading);
    for (const auto& [which, caller] : running) {
        print(" ", static_cast<const void*>(which));
        print(" ", fmt::format("{}:{}", caller.file_name(), caller.line()));
        print(" ", rule);
    }
}

} // namespace bw
