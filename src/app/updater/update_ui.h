// The update screen: a download's progress, with OK and No. It stands on the root scene and is no managed window.
#pragma once

#include "shell/engine_names.h"

namespace bw {

// The screen is built when it is first used, and exists until `distroy`.
class updateUI {
public:
    // Builds it anew, at 0%.
    static void create();
    static void show();
    static void distroy();

    // Does nothing after `distroy`, which a download may outlast.
    static void Updata(int percent);
    static void setok_fun(Callback on_ok);
    // Goes on without the update.
    static void close();
};

} // namespace bw
