/*
 * Drives the current run from SDL events and real time. Each turn first empties the event queue,
 * passing input on, and then either plays a frame or, while minimised, waits. The pacer turns the
 * time since the last frame into whole steps, and a frame is drawn only when at least one step was
 * taken. Host hooks are called on changes of visibility and once after the loop.
 */
#include "engine/host/frame_loop.h"

#include "engine/audio/audio.h"
#include "engine/core/fault.h"
#include "engine/core/runtime.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/storage/store.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void call_hook(const std::function<void()>& hook)
{
    // A hook may be left empty, and an error in one is reported without ending the loop.
    if (hook)
        guarded(hook);
}

class FrameLoop {
public:
    explicit FrameLoop(const HostHooks& hooks) : hooks_(hooks) {}

    void run()
    {
        while (!runtime().quit_requested()) {
            // Emptied before the steps, so they see the latest input.
            for (SDL_Event event; SDL_PollEvent(&event);)
                handle(event);
            if (minimised_)
                wait_while_minimised();
            else
                play_frame();
        }
        call_hook(hooks_.on_quit);
    }

private:
    void play_frame()
    {
        const auto now = Clock::now();
        const int steps = pacer_.steps_due(Seconds(now - last_frame_).count());
        last_frame_ = now;
        for (int step = 0; step < steps; ++step)
            runtime().step();
        // Without a step the game has not moved, so the previous picture can stay.
        if (steps > 0) {
            runtime().draw();
            renderer().present();
        }
        // Measured from the start of the frame, so the time spent on stepping and drawing is part
        // of the wait. With nothing owed, a 16.7 ms step and 2 ms of slack, it wakes 14.7 ms after
        // `now`.
        std::this_thread::sleep_until(now + Seconds(pacer_.seconds_to_next_step()));
    }

    // With a time-out, because a signal does not end the wait by itself.
    void wait_while_minimised()
    {
        constexpr int patience_ms = 200;
        // No step comes to save what the last touch wrote.
        store().commit();
        // The null pointer leaves the event in the queue for the polling loop in run().
        SDL_WaitEventTimeout(nullptr, patience_ms);
        // Otherwise the time spent minimised would count as owed and cause a burst of steps on
        // return.
        last_frame_ = Clock::now();
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: runtime().request_quit(); break;
        case SDL_WINDOWEVENT: handle_window(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN: handle_button(event.button, TouchPhase::began); break;
        case SDL_MOUSEBUTTONUP: handle_button(event.button, TouchPhase::ended); break;
        case SDL_MOUSEMOTION:
            // Remembered because wheel and cancel handling take the position from here.
            pointer_ = window_.to_screen(event.motion.x, event.motion.y);
            input().touch({TouchPhase::moved, pointer_});
            break;
        case SDL_MOUSEWHEEL: input().wheel(pointer_, event.wheel.preciseY); break;
        case SDL_KEYUP: input().release_key(key_of(event.key.keysym.sym)); break;
        default: break;
        }
    }

    void handle_window(Uint8 change)
    {
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN)
            set_minimised(true);
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
            change == SDL_WINDOWEVENT_SHOWN)
            set_minimised(false);
    }

    void handle_button(const SDL_MouseButtonEvent& button, TouchPhase phase)
    {
        pointer_ = window_.to_screen(button.x, button.y);
        // A touch must begin on the screen but may end beside it, so that a drag out of the screen
        // is still released.
        const bool begins_beside_screen = phase == TouchPhase::began && !Rect::of(screen_size).contains(pointer_);
        if (button.button == SDL_BUTTON_LEFT && !begins_beside_screen)
            input().touch({phase, pointer_});
    }

    static Key key_of(SDL_Keycode code)
    {
        if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK)
            return Key::back;
        if (code == SDLK_MENU || code == SDLK_APPLICATION)
            return Key::menu;
        // Other keys keep SDL's code, so the values of Key have to agree with SDL's for them.
        return static_cast<Key>(code);
    }

    void set_minimised(bool minimised)
    {
        // One change can bring several window events, such as shown and restored; only the first
        // gets past here, so hooks and audio are not called twice.
        if (minimised == minimised_)
            return;
        minimised_ = minimised;
        // The release may never arrive once the window is hidden, so a touch in progress is called
        // off.
        if (minimised)
            input().touch({TouchPhase::cancelled, pointer_});
        audio().set_suspended(minimised);
        call_hook(minimised ? hooks_.on_background : hooks_.on_foreground);
    }

    // Only a reference: the hooks must outlive the loop. The default argument of run_frame_loop()
    // does, as it lives until that call ends.
    const HostHooks& hooks_;
    Window& window_ = *runtime().options().window;
    FramePacer pacer_;
    Clock::time_point last_frame_ = Clock::now();
    Vec2 pointer_ = screen_centre;
    bool minimised_ = false;
};

} // namespace

void run_frame_loop(const HostHooks& hooks)
{
    // Checked before FrameLoop is built, because its window member dereferences this pointer.
    require(runtime().options().window != nullptr, "the frame loop needs a window");
    FrameLoop(hooks).run();
}

} // namespace engine
