// One named animation of a layout: poses in time for some of its widgets.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Json;

class LayoutAnimation {
public:
    // The widgets' present places are their rest. Throws DataError.
    LayoutAnimation(const Json& description, const Node& root);

    // Any node may run it.
    Action action() const;
    void return_to_rest() const;
    bool automatic() const { return automatic_; }

private:
    class Track;

    std::shared_ptr<const std::vector<Track>> tracks_;
    double seconds_ = 0;
    bool loops_;
    bool automatic_;
};

} // namespace engine
