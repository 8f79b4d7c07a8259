// The part of the driver that looks into the windows and taps their widgets.
#include "drive/driver.h"
#include "engine/core/fault.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

// The check comes first because the window found is used without a test for null. The reference
// points into the live window, so callers copy what they need before the game steps again.
const Node& view_of(const std::string& key)
{
    if (!GameUIManager::is_showing(key))
        throw DriveError("the window \"" + key + "\" is not showing");
    return *GameUIManager::find_window(key)->view;
}

// Goes depth first and leaves out `parent` itself. A hidden node hides its whole branch, even
// children that are marked visible.
void list_visible(const Node& parent, std::vector<const Node*>& list)
{
    for (const NodePtr& child : parent.children()) {
        if (child->visible()) {
            list.push_back(child.get());
            list_visible(*child, list);
        }
    }
}

std::vector<const Node*> visible_within(const Node& parent)
{
    std::vector<const Node*> list;
    list_visible(parent, list);
    return list;
}

// Each part of the path may match at any depth below the one before. For "row_2/buy", every
// visible "row_2" is tried in turn and "buy" is sought beneath it, so a first "row_2" without a
// "buy" does not end the search. With no slash, `substr(0, npos)` is the whole path.
const Node* find_visible(const Node& parent, std::string_view path)
{
    const auto slash = path.find('/');
    for (const Node* node : visible_within(parent)) {
        if (node->name() != path.substr(0, slash))
            continue;
        if (const Node* found = slash == std::string_view::npos ? node : find_visible(*node, path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

ShownWidget describe(const Node& node)
{
    const auto* label = dynamic_cast<const Label*>(&node);
    return {node.name(), node.wants_touches(), node.box_on_screen(), label ? label->text() : ""};
}

} // namespace

void Driver::tap(const std::string& window, const std::string& widget)
{
    // `this->` is needed because the parameter hides the method of that name. If the lookup
    // throws, no touch is sent.
    tap(this->widget(window, widget).box.centre());
}

std::vector<std::string> Driver::windows() const
{
    return GameUIManager::showing_windows();
}

std::vector<ShownWidget> Driver::tree(const std::string& window) const
{
    std::vector<ShownWidget> widgets;
    for (const Node* node : visible_within(view_of(window))) {
        // Unnamed nodes that are not widgets are skipped, but their children still appear, since
        // the list is already flat.
        if (!node->name().empty() || dynamic_cast<const Widget*>(node))
            widgets.push_back(describe(*node));
    }
    return widgets;
}

ShownWidget Driver::widget(const std::string& window, const std::string& name) const
{
    const Node* found = find_visible(view_of(window), name);
    if (!found)
        throw DriveError("the window \"" + window + "\" shows no \"" + name + '"');
    return describe(*found);
}

void Driver::show(const std::string& window, std::optional<int> data)
{
    if (!GameUIManager::window_registry().contains(window))
        throw DriveError("there is no window \"" + window + '"');
    // `data` is tested for presence, not value, so a 0 is still passed on to the window.
    const bool shown = engine::guarded(
        [&] { data ? GameUIManager::setshow_window(window, *data) : GameUIManager::show_window(window); });
    if (!shown)
        throw DriveError("the window \"" + window + "\" failed to show");
}

} // namespace bw
