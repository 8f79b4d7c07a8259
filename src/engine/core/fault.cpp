#include "engine/core/fault.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

namespace engine {

struct Fault::Stack {
    backward::StackTrace frames;
};

Fault::Fault(std::string_view what) : std::logic_error(std::string(what)), stack_(std::make_shared<Stack>())
{
    constexpr std::size_t deepest = 24;
    stack_->frames.load_here(deepest);
}

std::string Fault::stack_trace() const
{
    constexpr std::size_t longest_name = 120;
    backward::TraceResolver resolver;
    resolver.load_stacktrace(stack_->frames);
    std::string text = "stack traceback:";
    for (std::size_t index = 0; index < stack_->frames.size(); ++index) {
        const backward::ResolvedTrace frame = resolver.resolve(stack_->frames[index]);
        if (frame.object_function.find("backward::") != std::string::npos)
            continue;
        text += fmt::format("\n\t{}:{}: in {}", frame.source.filename, frame.source.line,
                            frame.object_function.substr(0, longest_name));
    }
    return text;
}

std::string stack_trace_of(const std::exception& error)
{
    const auto* fault = dynamic_cast<const Fault*>(&error);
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
