// The layers that everything stands on: terrain, model and effect in the world layer, and the UI above them.
#pragma once

#include "shell/engine_names.h"

namespace bw {

class LayerManager {
public:
    static void init(Node& root);
    // Sends the model layer's touches to GameListener.
    static void init_handler();

    static const NodePtr& get_layer_world();
    static const NodePtr& get_layer_terrain();
    static const NodePtr& get_layer_model();
    static const NodePtr& get_layer_effect();
    static const NodePtr& get_layer_ui();
};

} // namespace bw
