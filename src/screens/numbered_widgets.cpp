#include "screens/numbered_widgets.h"

#include "levels/battle_config.h"

#include <fmt/format.h>

namespace bw {

NodePtr add_numbered_row(ListView& list, const Node& model)
{
    NodePtr row = list.add_copy_of(model);
    row->set_name(fmt::format("row_{}", list.rows().size()));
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
    for (int each = 1; const NodePtr widget = panel.find(fmt::format("{}{}{}", prefix, each, suffix)); ++each)
        widget->set_visible(each == number);
}

void show_only_tool(const Node& panel, int number)
{
    show_only(panel, "t_", number);
}

} // namespace bw
