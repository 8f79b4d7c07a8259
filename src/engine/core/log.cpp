#include "engine/core/log.h"

#include "engine/core/runtime.h"

#include <cstdio>

namespace engine {

std::mutex& stderr_mutex()
{
    static std::mutex mutex;
    return mutex;
}

void write_to_stderr(std::string_view line)
{
    const std::scoped_lock lock(stderr_mutex());
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void write_log(std::string_view line)
{
    if (Runtime* run = Runtime::current())
        run->log_sink()(line);
    else
        write_to_stderr(line);
}

} // namespace engine
