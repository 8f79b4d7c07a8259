/*
 * Records the call stack when a Fault is made, and turns it into text only on request. Errors and
 * problems are counted on the current Runtime, if there is one, and then handled or logged.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/symbols.h"

#include <backward.hpp>

namespace engine {

struct Fault::Stack {
    backward::StackTrace frames;
};

// Copies of the exception share one stack.
Fault::Fault(std::string_view what) : std::logic_error(std::string(what)), stack_(std::make_shared<Stack>())
{
    constexpr std::size_t deepest = 24;
    stack_->frames.load_here(deepest);
}

std::string Fault::stack_trace() const
{
    const Symbols symbols;
    std::string text = "stack traceback:";
    for (std::size_t index = 0; index < stack_->frames.size(); ++index) {
        const std::string frame = symbols.describe(stack_->frames[index].addr);
        // Leaves out the frames of the tracing library itself.
        if (frame.find("backward::") == std::string::npos)
            text += "\n\t" + frame;
    }
    return text;
}

std::string stack_trace_of(const std::exception& error)
{
    const auto* fault = dynamic_cast<const Fault*>(&error);
    // Other exceptions carry no stack, so theirs shows where this function was called, not where
    // they were thrown.
    return fault ? fault->stack_trace() : Fault(error.what()).stack_trace();
}

void report_error(const std::exception& error)
{
    Runtime* run = Runtime::current();
    if (run)
        run->count_fault();
    if (run && run->error_handler())
        run->error_handler()(error);
    else
        log_line("error: {}", error.what());
}

void report_problem(std::string_view path, std::string_view reason)
{
    if (Runtime* run = Runtime::current())
        run->count_fault();
    log_line("{}: {}", path, reason);
}

} // namespace engine
