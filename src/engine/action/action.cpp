/*
 * Wraps a duration and two functions in one shared, constant recipe, which copies of an action
 * have in common; a negative duration becomes 0.
 */
#include "engine/action/action.h"

#include "engine/core/fault.h"

#include <algorithm>

namespace engine {

Action::Action(double seconds, Start start, Reverse reverse)
    : recipe_(std::make_shared<Recipe>(Recipe{std::max(0.0, seconds), std::move(start), std::move(reverse)}))
{
}

Action Action::reverse() const
{
    // Reversing a composition also ends here if one of its parts, such as move_to(), has no
    // reverse.
    require(recipe_->reverse != nullptr, "this action has no reverse");
    return recipe_->reverse();
}

} // namespace engine
