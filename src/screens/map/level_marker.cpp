/*
 * Builds a map marker from a copy of the model, enables the one button that fits its kind and
 * fills in its stars.
 */
#include "screens/map/level_marker.h"

#include "screens/numbered_widgets.h"
#include "ui/component/component_util.h"

#include <fmt/format.h>

namespace bw {

yq_Home_Item yq_Home_Item::create(const Node& model, MarkerKind kind, const Callback& on_tap, int stars, int level)
{
    yq_Home_Item marker{.view = held_copy(model, fmt::format("marker_{}", level))};

    const LabelPtr number = marker.view->get<Label>("lable_level");
    number->set_number(level);
    // Locked levels and gates both use the lock button, so neither shows its number.
    number->set_visible(marker_button_of(kind) != marker_lock_button);

    for (const std::string_view name : marker_buttons) {
        const auto wrapper = ComponentUtil::createGUIbutton(marker.view->get<Button>(name), on_tap);
        // MarkerKind::time has the value 2, which gives marker_buttons[1], "time_Item".
        wrapper->button->set_enabled(name == marker_button_of(kind));
        if (name == marker_lock_button)
            marker.lock_Item = wrapper;
    }

    const NodePtr star_panel = marker.view->get("Panel_star");
    // Without stars the whole panel goes, instead of showing up empty.
    star_panel->set_visible(stars > 0);
    show_stars(*star_panel, stars);
    return marker;
}

void yq_Home_Item::show_toll(int stars, int needed) const
{
    view->get("toll")->set_visible(true);
    view->get<Label>("toll_label")->set_text(fmt::format("{}/{}", stars, needed));
}

} // namespace bw
