// Broken preconditions and broken files: how they are raised, contained and counted.
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A programming error. It remembers the stack of the call that made it.
class Fault : public std::logic_error {
public:
    explicit Fault(std::string_view what);

    std::string stack_trace() const;

private:
    struct Stack;
    std::shared_ptr<Stack> stack_;
};

inline void require(bool condition, std::string_view what = "assertion failed!")
{
    if (!condition)
        throw Fault(what);
}

// The stack of the error's origin when it is a Fault, otherwise that of the caller.
std::string stack_trace_of(const std::exception& error);

// Counts a fault of the run and passes it to the run's error handler.
void report_error(const std::exception& error);

// Counts a fault of the run and logs that a file is missing or malformed.
void report_problem(std::string_view path, std::string_view reason);

// Calls a callback so that an error ends that callback only. False when one did.
template <class Callback>
bool guarded(Callback&& callback)
{
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        report_error(error);
        return false;
    }
}

} // namespace engine
