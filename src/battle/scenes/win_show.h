// The celebration of a won level: four letters that jump up, and five fireworks one after another.
#pragma once

#include "shell/engine_names.h"

#include <vector>

namespace bw {

class WinShow {
public:
    // `over` is called when the letters have gone; the fireworks may still be going off.
    WinShow(Node& stage, Node& background, Callback over);

private:
    void win_effover();
    void showFireWork();

    Node* background_;
    Callback over_;
    std::vector<OwnedNode<Sprite>> letters_;
    OwnedNode<> firework_;
    int firenum_ = 0;
};

} // namespace bw
