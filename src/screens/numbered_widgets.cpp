/*
 * Copies model widgets into holders and list rows, and shows or hides the members of numbered
 * series.
 */
#include "screens/numbered_widgets.h"

#include "levels/battle_config.h"

#include <fmt/format.h>

namespace bw {

WidgetPtr held_copy(const Node& model, std::string holder_name)
{
    auto holder = std::make_shared<Widget>();
    holder->set_name(std::move(holder_name));
    holder->set_size(model.size());
    const NodePtr copy = model.clone();
    // Set explicitly, so that a hidden widget can serve as the model.
    copy->set_visible(true);
    copy->set_position(model.size().centre());
    holder->add_child(copy);
    return holder;
}

NodePtr add_numbered_row(ListView& list, const Node& model)
{
    // Counted before the row is added, so an empty list gives "row_1".
    NodePtr row = held_copy(model, fmt::format("row_{}", list.rows().size() + 1));
    list.add_row(row);
    return row;
}

NodePtr star_of(const Node& panel, int number)
{
    return panel.get(fmt::format("star_{}", number));
}

void show_stars(const Node& panel, int count)
{
    for (int star = 1; star <= max_stars; ++star)
        star_of(panel, star)->set_visible(star <= count);
}

void show_only(const Node& panel, std::string_view prefix, int number, std::string_view suffix)
{
    // Stops at the first number that is not found, so a gap ends the series and later widgets stay
    // as they are. Number 0 hides the whole series.
    for (int each = 1; const NodePtr widget = panel.find(fmt::format("{}{}{}", prefix, each, suffix)); ++each)
        widget->set_visible(each == number);
}

void show_only_tool(const Node& panel, int number)
{
    show_only(panel, "t_", number);
}

} // namespace bw
