// The two panels that close over the screen while one screen gives way to the next.
#pragma once

#include "shell/engine_names.h"

namespace bw {

class Curtain {
public:
    // Builds a new, open pair of panels on the UI layer.
    static void init();
    // Closes in a second, also out of an opening, and then calls the callback.
    static void show(Callback on_closed);
    // Opens in a second, as soon as a close has ended.
    static void hide();

    // From the start of a close to the end of the next opening.
    static bool needOpen();
    // From the end of a close to the end of the next opening.
    static bool isClose();
};

} // namespace bw
