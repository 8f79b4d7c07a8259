// An ordered list of listeners that is fired like a function.
#pragma once

#include "engine/core/fault.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace bw {

template <class... Args>
class RpcEvent {
public:
    // A function that can be named again: it equals its own copies, and one made from the same plain function.
    class Function {
    public:
        using Plain = void (*)(Args...);

        Function(Plain plain) : plain_(plain) {}

        template <std::invocable<Args...> Callable>
        Function(Callable callable) : closure_(std::make_shared<std::function<void(Args...)>>(std::move(callable)))
        {
        }

        void operator()(Args... args) const { closure_ ? (*closure_)(args...) : plain_(args...); }
        bool operator==(const Function&) const = default;

    private:
        Plain plain_ = nullptr;
        std::shared_ptr<std::function<void(Args...)>> closure_;
    };

    static RpcEvent New() { return {}; }

    // The owner only tells entries apart, and may be null. One that ends before the run must call UnReg.
    void Reg(const void* owner, Function function)
    {
        entries_.push_back(std::make_shared<const Entry>(Entry{owner, std::move(function)}));
    }

    // Removes the first entry of that owner and function.
    void UnReg(const void* owner, const Function& function)
    {
        const auto named = [&](const auto& entry) { return entry->owner == owner && entry->function == function; };
        if (const auto entry = std::find_if(entries_.begin(), entries_.end(), named); entry != entries_.end())
            entries_.erase(entry);
    }

    // An entry that a listener adds waits for the next firing; one that it removes is not called.
    void operator()(Args... args) const
    {
        for (const auto& entry : std::vector(entries_)) {
            if (std::find(entries_.begin(), entries_.end(), entry) != entries_.end())
                engine::guarded([&] { entry->function(args...); });
        }
    }

private:
    struct Entry {
        const void* owner;
        Function function;
    };

    std::vector<std::shared_ptr<const Entry>> entries_;
};

} // namespace bw
