/*
 * Moves two panels between an open and a closed place and tracks the phase they are in. Each
 * travel is a set of tagged actions on a panel, and a timer on the left panel advances the phase
 * when the travel is over. Panels and phase live together in the run state. The phase decides
 * whether a close starts from the open place and whether an opening must wait.
 */
#include "ui/transition/curtain.h"

#include "engine/core/run_state.h"
#include "shell/layer_manager.h"

#include <array>

namespace bw {
namespace {

constexpr double travel_seconds = 1;
constexpr double retry_seconds = 0.5;
constexpr double tilt_seconds = 0.1;
constexpr double straighten_after = 0.6;
constexpr double tilt_after = 0.2;
// The actions that a later close or opening replaces.
constexpr int motion_tag = 1;

struct Panel {
    void place(float x, float degrees) const
    {
        sprite->set_position({x, screen_centre.y});
        sprite->set_rotation(degrees);
    }

    void travel(Ease curve, float x, double turn_after, float degrees) const
    {
        // Clears the earlier motion along with its turns and, on the left panel, its phase timer.
        // Timers for a new motion must therefore be added after this call.
        sprite->stop_actions(motion_tag);
        sprite->run(act::ease(curve, act::move_to(travel_seconds, {x, screen_centre.y})), motion_tag);
        turn(turn_after, degrees);
    }

    void turn(double after, float degrees) const
    {
        // The turn shares the motion's tag but does not stop it, so both run side by side.
        sprite->run(act::sequence({act::delay(after), act::rotate_to(tilt_seconds, degrees)}), motion_tag);
    }

    const char* picture;
    int z_order;
    float open_x;
    float closed_x;
    float closing_tilt;
    SpritePtr sprite;
};

enum class Phase { open, closing, closed, opening };

struct State {
    std::array<Panel, 2> panels{{{"yq_images/left.jpg", 51, -220, 100, 2}, {"yq_images/right.jpg", 50, 860, 530, -2}}};
    Phase phase = Phase::open;
};

State& state()
{
    return engine::run_state<State>();
}

// The left panel keeps the time.
void after_travel(Callback step, int tag)
{
    state().panels.front().sprite->run(act::after(travel_seconds, std::move(step)), tag);
}

void rest_open()
{
    for (const Panel& panel : state().panels)
        panel.place(panel.open_x, 0);
    state().phase = Phase::open;
}

} // namespace

void Curtain::init()
{
    for (Panel& panel : state().panels) {
        // Panels from an earlier call are taken off their layer, or they would stay behind the new
        // ones.
        if (panel.sprite)
            panel.sprite->remove_from_parent();
        panel.sprite = std::make_shared<Sprite>(panel.picture);
        LayerManager::get_layer_ui()->add_child(panel.sprite, panel.z_order);
    }
    rest_open();
}

void Curtain::show(Callback on_closed)
{
    // The first close builds the panels if nothing has done so yet.
    if (!state().panels.front().sprite)
        init();
    for (const Panel& panel : state().panels) {
        // During an opening the panels turn back from where they are; otherwise they start at the
        // open place with their tilt. The phase is read here, so it may change only after the
        // loop.
        if (state().phase != Phase::opening)
            panel.place(panel.open_x, panel.closing_tilt);
        // The panel is upright by 0.7 seconds, before its travel of one second ends.
        panel.travel(Ease::back_out, panel.closed_x, straighten_after, 0);
    }
    state().phase = Phase::closing;
    after_travel([] { state().phase = Phase::closed; }, motion_tag);
    // Tag 0 keeps the callback out of reach of a later travel, which stops just the motion's tag.
    // A second close during the first thus restarts the phase timer, while the first callback
    // still comes.
    after_travel(std::move(on_closed), 0);
}

void Curtain::hide()
{
    if (state().phase == Phase::open)
        return;
    if (state().phase == Phase::closing) {
        // Asks again every half second until the close has ended. The timer runs on the layer, so
        // the panels' own motion is left alone.
        LayerManager::get_layer_ui()->run(act::after(retry_seconds, hide));
        return;
    }
    for (const Panel& panel : state().panels) {
        panel.place(panel.closed_x, 0);
        // The left panel leaves tilted by -2 from 0.2 seconds on, and the next step starts
        // straightening it at 0.9.
        panel.travel(Ease::linear, panel.open_x, tilt_after, -panel.closing_tilt);
        // Tilted, its foot would still be on screen when it arrives.
        panel.turn(travel_seconds - tilt_seconds, 0);
    }
    state().phase = Phase::opening;
    after_travel(rest_open, motion_tag);
}

bool Curtain::needOpen()
{
    return state().phase != Phase::open;
}

bool Curtain::isClose()
{
    return state().phase == Phase::closed || state().phase == Phase::opening;
}

} // namespace bw
