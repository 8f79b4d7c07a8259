// The log: one line at a time, to standard error unless the run sends it elsewhere.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <mutex>
#include <string_view>
#include <utility>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

void write_to_stderr(std::string_view line);
// Held by whoever diverts standard error for a moment, so that no line written meanwhile is lost.
std::mutex& stderr_mutex();

// For the game's thread only.
void write_log(std::string_view line);

template <class... Args>
void log_line(fmt::format_string<Args...> format, Args&&... args)
{
    write_log(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
