/*
 * Logs an exception's message and its stack trace between two rules of 40 hyphens.
 */
#include "shell/log.h"

#include "engine/core/fault.h"

namespace bw {

void report_script_error(const std::exception& error)
{
    const std::string rule(40, '-');
    print(rule);
    logf("SCRIPT ERROR: {}\n", error.what());
    print(engine::stack_trace_of(error));
    print(rule);
}

} // namespace bw
