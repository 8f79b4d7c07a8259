// Sets of widgets that a layout numbers from 1, such as "star_1" to "star_3".
#pragma once

#include "shell/engine_names.h"

namespace bw {

NodePtr star_of(const Node& panel, int number);
// Shows the first `count` stars and hides the others.
void show_stars(const Node& panel, int count);

// Shows "t_" plus the number, and hides the panel's other pictures of that series.
void show_only_tool(const Node& panel, int number);

} // namespace bw
