/*
 * Sends each line to the current run's sink, or to a private copy of standard error when there is
 * no run.
 */
#include "engine/core/log.h"

#include "engine/core/runtime.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

std::FILE* log_stream()
{
    static std::FILE* const stream = [] {
        // The copy keeps pointing at the original target when descriptor 2 is redirected later.
        const int copy = dup(STDERR_FILENO);
        std::FILE* const opened = copy >= 0 ? fdopen(copy, "w") : nullptr;
        if (!opened) {
            if (copy >= 0)
                close(copy);
            return stderr;
        }
        // Unbuffered, so nothing written is lost in a crash.
        std::setvbuf(opened, nullptr, _IONBF, 0);
        return opened;
    }();
    return stream;
}

void write_to_stderr(std::string_view line)
{
    std::fprintf(log_stream(), "%.*s\n", static_cast<int>(line.size()), line.data());
}

void write_log(std::string_view line)
{
    if (Runtime* run = Runtime::current())
        run->log_sink()(line);
    else
        write_to_stderr(line);
}

} // namespace engine
