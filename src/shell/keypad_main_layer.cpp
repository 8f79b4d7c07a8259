/*
 * Keeps one node in the run state and moves it to whichever parent asks for the keys. It is init
 * that connects the handlers, so it has to run before the layer is attached. A key then goes from
 * on_key to BackClickFun or MenuClickFun, which call the current function or print a line if there
 * is none.
 */
#include "shell/keypad_main_layer.h"

#include "engine/core/run_state.h"
#include "shell/log.h"

namespace bw {
namespace {

constexpr int layer_z_order = 1;

struct State {
    NodePtr KeypadLayer = std::make_shared<Node>();
    // Weak, so that remembering the parent does not keep it alive.
    std::weak_ptr<Node> Parents;
    Callback backClickFun;
    Callback menuClickFun;
};

State& state()
{
    return engine::run_state<State>();
}

// By value, because the function may replace itself.
void call_or_print(const Callback function, std::string_view line)
{
    if (function)
        function();
    else
        print(line);
}

void on_key(engine::Key key)
{
    logf("KeypadLayer···onKeyReleased:{}", static_cast<int>(key));
    if (key == engine::Key::back)
        KeypadMainLayer::BackClickFun();
    else if (key == engine::Key::menu)
        KeypadMainLayer::MenuClickFun();
}

void on_node_event(engine::NodeEvent event)
{
    // Indexed by the event's number, so the order must match that of engine::NodeEvent.
    constexpr std::string_view names[] = {"enter", "exit", "cleanup"};
    logf("KeypadLayer···onNodeEvent:{}", names[static_cast<int>(event)]);
}

} // namespace

void KeypadMainLayer::init()
{
    // This makes a new node and drops both functions, so the handlers must be set after it.
    state() = {};
    getKeypadLayer()->set_key_handler(on_key);
    getKeypadLayer()->set_event_handler(on_node_event);
}

void KeypadMainLayer::addKeypadMainLayer(const NodePtr& parent, Callback back, Callback menu)
{
    // The layer may still hang under its former parent, and it must leave that one before it joins
    // another.
    getKeypadLayer()->detach();
    parent->add_child(getKeypadLayer(), layer_z_order);
    state().Parents = parent;
    setBackClickFun(std::move(back));
    // An omitted menu function is stored as an empty one, which clears the one set by the previous
    // parent.
    setMenuClickFun(std::move(menu));
}

const NodePtr& KeypadMainLayer::getKeypadLayer()
{
    return state().KeypadLayer;
}

NodePtr KeypadMainLayer::Parents()
{
    return state().Parents.lock();
}

void KeypadMainLayer::setBackClickFun(Callback back)
{
    state().backClickFun = std::move(back);
}

void KeypadMainLayer::setMenuClickFun(Callback menu)
{
    state().menuClickFun = std::move(menu);
}

void KeypadMainLayer::BackClickFun()
{
    call_or_print(state().backClickFun, "BACK clicked!");
}

void KeypadMainLayer::MenuClickFun()
{
    call_or_print(state().menuClickFun, "MENU clicked!");
}

} // namespace bw
