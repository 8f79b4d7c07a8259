// One widget's description in a layout file, with its styles resolved.
#pragma once

#include "engine/storage/json.h"

#include <map>
#include <optional>

namespace engine {

// The styles and short names that one layout sees.
class StyleBook {
public:
    explicit StyleBook(const Json& layout);

    // `name` is where the layout asks for it.
    const Json& style(const Json& name) const;
    // A value without a dot is a short name of its kind, "picture" or "font".
    std::string path(const std::string& kind, const Json& value) const;

private:
    void read(const Json& file);

    std::map<std::string, Json> styles_;
    std::map<std::string, std::string> short_names_;
};

class WidgetRecipe {
public:
    WidgetRecipe(const StyleBook& book, const Json& root) : WidgetRecipe(book, root, {}, 0) {}

    // The value of the last layer that has the key.
    std::optional<Json> find(std::string_view key) const;

    template <class Value>
    Value get(std::string_view key, Value fallback) const
    {
        const auto value = find(key);
        return value ? value->as<Value>() : std::move(fallback);
    }

    // Empty without the key.
    std::string path(std::string_view key, const std::string& kind) const;
    std::vector<WidgetRecipe> children() const;

private:
    WidgetRecipe(const StyleBook& book, const Json& own, std::vector<Json> changes, int depth);

    void add_layers(const Json& layer, int depth);

    const StyleBook* book_;
    // From the most general style to the widget's own keys and what its ancestors change.
    std::vector<Json> layers_;
    // The "with" objects of the widget and its ancestors; later ones win.
    std::vector<Json> changes_;
    int depth_;
};

} // namespace engine
