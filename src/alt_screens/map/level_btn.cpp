/*
 * Copies a marker from the layout, then dresses the copy for a level from the player's tower
 * progress: first the fitting button, then the stars. All buttons of one marker share the same tap
 * handler.
 */
#include "alt_screens/map/level_btn.h"

#include "player/util_data.h"
#include "screens/map/level_marker.h"
#include "screens/numbered_widgets.h"
#include "ui/component/component_util.h"

namespace bw {

levelBtn levelBtn::create(const Node& model, const Callback& on_tap)
{
    const NodePtr view = model.clone();
    // The layout keeps touches from the button of an unreached level; here that one takes them too.
    for (const std::string_view name : marker_buttons)
        ComponentUtil::createGUIbutton(view->get<Button>(name), on_tap)->setTouchEnabled(true);
    return {view, view->get<Label>("lable_level")};
}

void levelBtn::setLevelType(int level) const
{
    // The level after the highest one counts as reached too: with a maximum of 7, level 8 does and
    // level 9 gets the unreached button.
    const bool reached = level <= UtilData::get_max_tower() + 1;
    const MarkerKind kind = reached ? marker_kind(UtilData::get_tower_type(level)) : MarkerKind::unreached;
    for (const std::string_view name : marker_buttons)
        view->get<Button>(name)->set_enabled(name == marker_button_of(kind));
    lable_level->set_visible(false);
}

void levelBtn::showStarNum(int level) const
{
    const int stars = UtilData::get_tower_stars(level);
    const NodePtr panel = view->get("Panel_star");
    // Without stars the whole panel goes.
    panel->set_visible(stars > 0);
    show_stars(*panel, stars);
}

} // namespace bw
