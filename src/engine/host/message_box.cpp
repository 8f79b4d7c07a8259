/*
 * Shows a warning over the run's window, or logs the title and text when there is no window or SDL
 * fails.
 */
#include "engine/host/message_box.h"

#include "engine/core/runtime.h"
#include "engine/host/window.h"

#include <SDL.h>

namespace engine {

void show_message_box(const std::string& title, const std::string& text)
{
    const Window* window = runtime().options().window;
    if (!window || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window->handle()) != 0)
        log_line("message box: {}: {}", title, text);
}

} // namespace engine
