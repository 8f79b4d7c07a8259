// The root of a widget tree read from a layout file, with the file's named animations. See docs/layouts.md.
#pragma once

#include "engine/widget/layout_animation.h"
#include "engine/widget/widget.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class Layout final : public Widget {
public:
    // A new tree, named by the path and centred on the screen. A file that is missing or malformed is reported and
    // gives an empty one.
    static std::shared_ptr<Layout> load(const std::string& path);

    // From its start, also when it is playing. An unknown name is a fault.
    void play(const std::string& animation);
    // Both put the animated widgets back as the file has them.
    void stop(const std::string& animation);
    void stop_animations();

private:
    void on_enter() override;
    int tag_of(const std::string& animation) const;

    std::map<std::string, LayoutAnimation> animations_;
    // Those that may have left a widget away from its rest.
    std::set<std::string> played_;
};

using LayoutPtr = std::shared_ptr<Layout>;

} // namespace engine
