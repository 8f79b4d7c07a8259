// The log: one line at a time, to standard error unless the run sends it elsewhere.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

void write_to_stderr(std::string_view line);
// Standard error as it was when first asked for. Whoever diverts standard error for a moment asks for it first, so that
// the log goes on meanwhile, from any thread, and neither waits nor loses a line.
std::FILE* log_stream();

// For the game's thread only.
void write_log(std::string_view line);

template <class... Args>
void log_line(fmt::format_string<Args...> format, Args&&... args)
{
    write_log(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
