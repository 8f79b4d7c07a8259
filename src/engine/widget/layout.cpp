/*
 * Builds a widget tree from a parsed layout file and runs its named animations as tagged actions
 * on the root. Loading fills animations_ once; after that a name's place in the map gives its tag,
 * and played_ remembers which animations must be put back when stopped.
 */
#include "engine/widget/layout.h"

#include "engine/storage/asset.h"
#include "engine/widget/widget_builder.h"

namespace engine {
namespace {

// Well clear of the tags that callers choose.
constexpr int first_animation_tag = 1'000'000;

} // namespace

LayoutPtr Layout::load(const std::string& path)
{
    auto layout = std::make_shared<Layout>();
    layout->set_name(path);
    const auto file = cached_asset<Json>(path, Json::parse);
    if (!file)
        return layout;
    try {
        const StyleBook book(*file);
        const WidgetRecipe recipe(book, *file);
        // The tree comes before the animations, since each of them looks up its widgets by name
        // and records where they stand as their rest.
        build_widget(*layout, recipe, screen_size);
        if (const auto animations = recipe.find("animations")) {
            for (const auto& [name, description] : animations->members())
                layout->animations_.try_emplace(name, description, *layout);
        }
    } catch (const DataError& error) {
        report_problem(path, error.what());
        // The error may strike when the tree is half built, so the caller gets an empty root
        // instead of a partial one.
        layout->remove_all_children();
    }
    return layout;
}

int Layout::tag_of(const std::string& animation) const
{
    const auto found = animations_.find(animation);
    if (found == animations_.end())
        throw Fault('"' + name() + "\" has no animation \"" + animation + '"');
    // The map is sorted by name, so the third name gets 1,000,002.
    return first_animation_tag + static_cast<int>(std::distance(animations_.begin(), found));
}

void Layout::play(const std::string& animation)
{
    const int tag = tag_of(animation);
    stop_actions(tag);
    run(animations_.at(animation).action(), tag);
    played_.insert(animation);
}

void Layout::stop(const std::string& animation)
{
    stop_actions(tag_of(animation));
    // A second stop, or one without a play before it, leaves the widgets where they are.
    if (played_.erase(animation) > 0)
        animations_.at(animation).return_to_rest();
}

void Layout::stop_animations()
{
    for (const auto& [name, animation] : animations_)
        stop(name);
}

void Layout::on_enter()
{
    for (const auto& [name, animation] : animations_) {
        if (animation.automatic())
            play(name);
    }
}

} // namespace engine
