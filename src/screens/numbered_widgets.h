// Sets of widgets that are numbered from 1, such as "star_1" to "star_3" or the rows of a list.
#pragma once

#include "ui/widget_names.h"

namespace bw {

// A visible copy of the model, in a holder of its size. All copies have the model's name; the holder's tells them
// apart.
WidgetPtr held_copy(const Node& model, std::string holder_name);
// Adds a held copy of the model to the list, as "row_" plus its place.
NodePtr add_numbered_row(ListView& list, const Node& model);

NodePtr star_of(const Node& panel, int number);
// Shows the first `count` stars and hides the others.
void show_stars(const Node& panel, int count);

// Shows the widget named by the prefix, the number and the suffix, and hides the others of that series.
void show_only(const Node& panel, std::string_view prefix, int number, std::string_view suffix = {});
// The same for the series "t_1", "t_2"...
void show_only_tool(const Node& panel, int number);

} // namespace bw
