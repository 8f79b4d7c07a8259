// The clouds over the chapter map: the bank that hides a change of chapter, and those that drift by.
#pragma once

#include "engine/render/picture.h"
#include "shell/engine_names.h"

#include <vector>

namespace bw {

// A sweep takes two seconds, covers the screen after one, and hides the top bar meanwhile.
class BigCloudLayer {
public:
    static BigCloudLayer create();
    void init() { view = nullptr; }

    void setPosition(Vec2 position) const { view->set_position(position); }
    void run_to_buttom() const;
    void run_to_top() const;

    NodePtr view;

private:
    void sweep(float from_y, float to_y) const;
};

class cloudlayer {
public:
    static cloudlayer create();
    void init() { view = nullptr; }

    void init_clouds() const;
    static SpritePtr create_clouds(int picture, Vec2 start, Vec2 drift, double seconds);
    // Those of init_clouds.
    static std::vector<engine::Picture> pictures();

    NodePtr view;
};

} // namespace bw
