// The game's prints, and its report of an error in a callback.
#pragma once

#include "engine/core/log.h"

#include <exception>
#include <string>

namespace bw {

// One formatted line.
template <class... Args>
void logf(fmt::format_string<Args...> format, Args&&... args)
{
    engine::log_line(format, std::forward<Args>(args)...);
}

// One line of values with tabs between them.
template <class First, class... Rest>
void print(const First& first, const Rest&... rest)
{
    std::string line = fmt::format("{}", first);
    ((line += fmt::format("\t{}", rest)), ...);
    engine::write_log(line);
}

void report_script_error(const std::exception& error);

} // namespace bw
