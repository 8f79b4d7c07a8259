// Makes widgets from their recipes.
#pragma once

#include "engine/widget/widget.h"
#include "engine/widget/widget_recipe.h"

namespace engine {

// Gives a widget the place, the look and the descendants that its recipe describes. Throws DataError.
void build_widget(Widget& widget, const WidgetRecipe& recipe, Size parent_size);

// One number for both directions, or [x, y].
Vec2 read_scale(const Json& value);

} // namespace engine
