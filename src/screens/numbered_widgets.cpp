#include "screens/numbered_widgets.h"

#include "levels/battle_config.h"

#include <fmt/format.h>

namespace bw {

NodePtr star_of(const Node& panel, int number)
{
    return panel.get(fmt::format("star_{}", number));
}

void show_stars(const Node& panel, int count)
{
    for (int star = 1; star <= max_stars; ++star)
        star_of(panel, star)->set_visible(star <= count);
}

void show_only_tool(const Node& panel, int number)
{
    for (int tool = 1; const NodePtr picture = panel.find(fmt::format("t_{}", tool)); ++tool)
        picture->set_visible(tool == number);
}

} // namespace bw
