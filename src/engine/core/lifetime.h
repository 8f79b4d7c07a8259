// Ties callbacks that are handed to someone else to the life of their owner.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // A callback that does nothing once this has been destroyed or renewed.
    template <class Callback>
    auto guard(Callback callback) const
    {
        return [alive = std::weak_ptr(token_), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Calls off every callback guarded so far.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

} // namespace engine
