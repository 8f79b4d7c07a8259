// Passes the model layer's touches on to whoever listens, by a main and a sub event.
#pragma once

#include "engine/scene/touch.h"

#include <functional>
#include <string>
#include <string_view>

namespace bw {

inline constexpr std::string_view MAIN_EVENT_MODEL_LAYER = "MODEL_LAYER";
inline constexpr std::string_view SUB_EVENT_TOUCH = "TOUCH";

// A function with an identity, so that it can be added once and removed again. It leaves every list when destroyed.
class Listener {
public:
    using Function = std::function<void(const engine::Touch&)>;

    explicit Listener(Function function) : function_(std::move(function)) {}
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend class GameListener;

    Function function_;
};

class GameListener {
public:
    static void init();
    static void add_listener(std::string_view main_event, std::string_view sub_event, const Listener& listener);
    static void remove_listener(std::string_view main_event, std::string_view sub_event, const Listener& listener);

    // A listener added during the event hears the next one; one removed during it hears no more.
    static void on_event(std::string_view main_event, std::string_view sub_event, const engine::Touch& touch);
};

} // namespace bw
