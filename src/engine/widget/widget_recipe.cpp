/*
 * Resolves what a layout says about a widget into a stack of layers: styles first, then the
 * widget's own keys, then what its ancestors change through "with". Lookups go from the back, so
 * the most specific layer wins. StyleBook gathers the styles beforehand and must outlive the
 * recipes, which keep a pointer to it. Recipes for children are made on request and carry the
 * changes down.
 */
#include "engine/widget/widget_recipe.h"

#include "engine/storage/asset.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* shared_styles_path = "styles.json";
// Reached only by a style that holds itself.
constexpr int deepest_nesting = 32;

// A key that the builder starts to read has to be added here too, or add_layers rejects each
// layout that uses it.
constexpr std::string_view known_keys[] = {
    "additive", "align",   "anchor",      "animations", "at",      "children", "clip",       "color",    "content_size",
    "flip",     "font",    "dim_picture", "font_size",  "from",    "gap",      "horizontal", "include",  "insets",
    "kind",     "mark",    "name",        "note",       "opacity", "percent",  "picture",    "rotation", "scale",
    "selected", "size",    "style",       "styles",     "tag",     "text",     "text_scale", "tint",     "touch",
    "valign",   "visible", "with",        "z",          "zoom",
};

} // namespace

StyleBook::StyleBook(const Json& layout)
{
    std::vector<std::string> paths{shared_styles_path};
    if (layout.has("include"))
        std::ranges::copy(layout["include"].list_of<std::string>(), std::back_inserter(paths));
    // Read in order of rising priority: the shared file, the includes as listed, then the layout
    // itself. A file that gives nothing is skipped, and an include inside an included file is not
    // followed.
    for (const std::string& path : paths) {
        if (const auto file = cached_asset<Json>(path, Json::parse))
            read(*file);
    }
    read(layout);
}

void StyleBook::read(const Json& file)
{
    if (file.has("styles")) {
        // A style of the same name is replaced whole; its keys are not merged.
        for (const auto& [name, style] : file["styles"].members())
            styles_.insert_or_assign(name, style);
    }
    if (file.has("short_names")) {
        for (const auto& [kind, pattern] : file["short_names"].members())
            short_names_[kind] = pattern.as<std::string>();
    }
}

const Json& StyleBook::style(const Json& name) const
{
    const auto found = styles_.find(name.as<std::string>());
    if (found == styles_.end())
        name.fail("there is no style \"" + name.as<std::string>() + '"');
    return found->second;
}

std::string StyleBook::path(const std::string& kind, const Json& value) const
{
    auto name = value.as<std::string>();
    const auto pattern = short_names_.find(kind);
    if (name.empty() || name.find('.') != std::string::npos || pattern == short_names_.end())
        return name;
    std::string path = pattern->second;
    // In a pattern without a star the position is its end, so the name is appended.
    return path.replace(std::min(path.find('*'), path.size()), 1, name);
}

WidgetRecipe::WidgetRecipe(const StyleBook& book, const Json& own, std::vector<Json> changes, int depth)
    : book_(&book), depth_(depth)
{
    add_layers(own, depth);
    // Read only after the own layers are in place, because a style may supply the name that the
    // changes are matched by.
    const auto name = get<std::string>("name", "");
    for (const Json& change : changes) {
        if (change.has(name))
            add_layers(change[name], depth);
    }
    // The widget's own "with" objects go before those of its ancestors, so the outermost ancestor
    // has the last word. They act on descendants, not on the widget itself.
    for (const Json& layer : layers_) {
        if (layer.has("with"))
            changes_.push_back(layer["with"]);
    }
    std::ranges::move(changes, std::back_inserter(changes_));
}

void WidgetRecipe::add_layers(const Json& layer, int depth)
{
    if (depth > deepest_nesting)
        layer.fail("a style holds itself");
    for (const auto& [key, value] : layer.members()) {
        if (std::ranges::find(known_keys, key) == std::end(known_keys))
            value.fail("unknown key");
    }
    // Styles go in before the layer that names them: if the widget uses a and a uses b, the order
    // is b, a, widget. In a list of styles the later ones win.
    if (layer.has("style")) {
        const Json names = layer["style"];
        for (const Json& name : names.is_list() ? names.items() : std::vector{names})
            add_layers(book_->style(name), depth + 1);
    }
    layers_.push_back(layer);
}

// The value found hides those of earlier layers completely, even if it is a list or an object.
std::optional<Json> WidgetRecipe::find(std::string_view key) const
{
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (layer->has(key))
            return (*layer)[key];
    }
    return std::nullopt;
}

std::string WidgetRecipe::path(std::string_view key, const std::string& kind) const
{
    const auto value = find(key);
    return value ? book_->path(kind, *value) : "";
}

std::vector<WidgetRecipe> WidgetRecipe::children() const
{
    std::vector<WidgetRecipe> children;
    // Unlike other keys, children add up over the layers: those from styles come first, then the
    // widget's own.
    for (const Json& layer : layers_) {
        if (!layer.has("children"))
            continue;
        for (const Json& child : layer["children"].items())
            children.push_back({*book_, child, changes_, depth_ + 1});
    }
    return children;
}

} // namespace engine
