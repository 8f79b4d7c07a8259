/*
 * Keeps a list of listeners for each pair of event names and calls them with a touch in the order
 * they were added. The lists hold bare pointers, so a listener's destructor has to take it out of
 * them. All the lists belong to the run, and init empties them.
 */
#include "shell/game_listener.h"

#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/core/runtime.h"
#include "shell/log.h"

#include <algorithm>
#include <map>
#include <vector>

namespace bw {
namespace {

using List = std::vector<const Listener*>;

struct State {
    std::map<std::pair<std::string, std::string>, List> m_listener_list;
};

List& list_of(std::string_view main_event, std::string_view sub_event)
{
    // A pair that is new gets an empty list here, so callers need not check for one.
    return engine::run_state<State>().m_listener_list[{std::string(main_event), std::string(sub_event)}];
}

bool holds(const List& list, const Listener* listener)
{
    return std::ranges::find(list, listener) != list.end();
}

} // namespace

Listener::~Listener()
{
    // A listener may outlive the run, and then there are no lists left to clean.
    if (!engine::Runtime::current())
        return;
    for (auto& [events, list] : engine::run_state<State>().m_listener_list)
        std::erase(list, this);
}

void GameListener::init()
{
    engine::run_state<State>().m_listener_list.clear();
}

void GameListener::add_listener(std::string_view main_event, std::string_view sub_event, const Listener& listener)
{
    List& list = list_of(main_event, sub_event);
    if (holds(list, &listener))
        return;
    list.push_back(&listener);
    print("addListener", static_cast<const void*>(&listener));
}

void GameListener::remove_listener(std::string_view main_event, std::string_view sub_event, const Listener& listener)
{
    if (std::erase(list_of(main_event, sub_event), &listener) > 0)
        print("removeListener", static_cast<const void*>(&listener));
}

void GameListener::on_event(std::string_view main_event, std::string_view sub_event, const engine::Touch& touch)
{
    // Walks a copy, because a called function may change the list. If the first listener removes
    // the second, the copy still names it, but the check of the live list skips it before its
    // pointer is used.
    for (const Listener* listener : List(list_of(main_event, sub_event))) {
        // The function is copied too, so a listener may be destroyed by its own call.
        if (holds(list_of(main_event, sub_event), listener))
            engine::guarded([&, function = listener->function_] { function(touch); });
    }
}

} // namespace bw
