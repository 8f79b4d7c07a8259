// The one invisible layer that hears the back and menu keys, for the window that attached it last.
#pragma once

#include "shell/engine_names.h"

namespace bw {

class KeypadMainLayer {
public:
    static void init();

    // A key that is given no function only prints that it was pressed.
    static void addKeypadMainLayer(const NodePtr& parent, Callback back, Callback menu = {});

    static const NodePtr& getKeypadLayer();
    // The node that the layer was attached to last, even if it has been taken off since.
    static NodePtr Parents();

    static void setBackClickFun(Callback back);
    static void setMenuClickFun(Callback menu);
    static void BackClickFun();
    static void MenuClickFun();
};

} // namespace bw
