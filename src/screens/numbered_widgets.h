// Sets of widgets that a layout numbers from 1, such as "star_1" to "star_3".
#pragma once

#include "ui/widget_names.h"

namespace bw {

// Adds a copy of the model to the list, named "row_" plus its place.
NodePtr add_numbered_row(ListView& list, const Node& model);

NodePtr star_of(const Node& panel, int number);
// Shows the first `count` stars and hides the others.
void show_stars(const Node& panel, int count);

// Shows the widget named by the prefix, the number and the suffix, and hides the others of that series.
void show_only(const Node& panel, std::string_view prefix, int number, std::string_view suffix = {});
// The same for the series "t_1", "t_2"...
void show_only_tool(const Node& panel, int number);

} // namespace bw
