/*
 * Wraps a parsed nlohmann document in light handles, each of which pairs shared ownership of the
 * root with a pointer to one value inside it. Text passes a nesting check and then the parser;
 * lookups hand the same root on to the handles they return. Typed reads check the kind of value
 * first, and a mismatch ends in a search of the root for that value, so that the DataError can
 * name its place. The root is const, so the pointers hold for as long as a handle lives.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

// Readers recurse, so nesting is bounded before they see it.
constexpr int deepest_nesting = 64;

// Searched for only when something is wrong, so that reading sound data keeps no paths.
std::optional<std::string> place_of(const nlohmann::json* wanted, const nlohmann::json& within)
{
    // Compares addresses, not contents, so an equal value elsewhere in the document is not taken
    // for the wanted one.
    if (&within == wanted)
        return "";
    if (within.is_structured()) {
        for (const auto& member : within.items()) {
            // The path is put together on the way back: for the 7 in {"a": [5, 7]} it grows from
            // "" to "/1" to "/a/1".
            if (const auto rest = place_of(wanted, member.value()))
                return "/" + member.key() + *rest;
        }
    }
    return std::nullopt;
}

// The parser can tell a callback the depth, but then takes quadratic time over a long list of objects.
bool nests_too_deeply(std::string_view text)
{
    int depth = 0;
    bool in_text = false;
    for (std::size_t index = 0; index < text.size() && depth <= deepest_nesting; ++index) {
        const char letter = text[index];
        // Brackets inside a string do not count. A backslash there skips the next character, so an
        // escaped quote does not end the string.
        if (letter == '"')
            in_text = !in_text;
        else if (in_text)
            index += letter == '\\';
        else
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    // The loop stops as soon as the depth reaches 65, so 64 nested lists pass and one more is
    // refused.
    return depth > deepest_nesting;
}

} // namespace

Json Json::document(nlohmann::json&& value)
{
    // The value moves to its lasting place on the heap first, since the handle keeps a pointer to
    // it.
    const auto root = std::make_shared<const nlohmann::json>(std::move(value));
    return {root, *root};
}

Json Json::parse(std::string_view text)
{
    if (nests_too_deeply(text))
        throw DataError("nested too deeply");
    try {
        return document(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        throw DataError(error.what());
    }
}

std::optional<Json> Json::try_parse(std::string_view text)
{
    try {
        return parse(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

Json Json::number(std::int64_t value)
{
    return document(value);
}

Json Json::text(std::string_view value)
{
    return document(value);
}

Json Json::object(const std::vector<std::pair<std::string, Json>>& members)
{
    // Starting from an object makes an empty member list give {} and not null. Members are copied
    // in, and of a repeated key the last one stays.
    auto object = nlohmann::json::object();
    for (const auto& [key, member] : members)
        object[key] = *member.value_;
    return document(std::move(object));
}

std::string Json::dump() const
{
    // The default error handler would throw on bytes that are not UTF-8.
    return value_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// clang-format off
bool Json::is_bool() const { return value_->is_boolean(); }
bool Json::is_number() const { return value_->is_number(); }
bool Json::is_text() const { return value_->is_string(); }
bool Json::is_list() const { return value_->is_array(); }
bool Json::is_object() const { return value_->is_object(); }
// clang-format on

bool Json::has(std::string_view key) const
{
    // Also false when this value is not an object, so get then gives its fallback and does not
    // fail.
    return value_->contains(key);
}

Json Json::operator[](std::string_view key) const
{
    expect(is_object(), "an object");
    const auto member = value_->find(key);
    if (member == value_->end())
        fail(fmt::format("\"{}\" is missing", key));
    return {root_, *member};
}

Json Json::at(std::size_t index) const
{
    // size() has already refused anything but a list.
    if (index >= size())
        fail(fmt::format("expected at least {} items", index + 1));
    return {root_, (*value_)[index]};
}

std::size_t Json::size() const
{
    expect(is_list(), "a list");
    return value_->size();
}

std::vector<Json> Json::items() const
{
    std::vector<Json> items;
    // size() doubles as the list check; without it the loop would also run over the values of an
    // object.
    items.reserve(size());
    for (const nlohmann::json& item : *value_)
        items.push_back(Json(root_, item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::members() const
{
    expect(is_object(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : value_->items())
        members.emplace_back(member.key(), Json(root_, member.value()));
    return members;
}

template <>
bool Json::as<bool>() const
{
    expect(is_bool(), "true or false");
    return value_->get<bool>();
}

template <>
double Json::as<double>() const
{
    expect(is_number(), "a number");
    const auto number = value_->get<double>();
    // Keeps the later cast to int within range. The bound is symmetric, so -2147483648 is refused
    // although an int could hold it.
    expect(std::abs(number) <= std::numeric_limits<int>::max(), "a smaller number");
    return number;
}

template <>
float Json::as<float>() const
{
    return static_cast<float>(as<double>());
}

template <>
int Json::as<int>() const
{
    // Goes by how the number was written: 3 passes, 3.0 does not.
    expect(value_->is_number_integer(), "a whole number");
    return static_cast<int>(as<double>());
}

template <>
std::int64_t Json::as<std::int64_t>() const
{
    expect(value_->is_number_integer(), "a whole number");
    const auto number = value_->get<std::int64_t>();
    // An unsigned value past the signed range wraps: 9223372036854775808 comes out negative and is
    // refused, while a true -5 is not stored as unsigned and passes.
    expect(number >= 0 || !value_->is_number_unsigned(), "a smaller number");
    return number;
}

template <>
std::string Json::as<std::string>() const
{
    expect(is_text(), "a text");
    return value_->get<std::string>();
}

template <>
Vec2 Json::as<Vec2>() const
{
    expect(size() == 2, "two numbers");
    return {at(0).as<float>(), at(1).as<float>()};
}

template <>
Size Json::as<Size>() const
{
    const auto pair = as<Vec2>();
    return {pair.x, pair.y};
}

template <>
Rect Json::as<Rect>() const
{
    expect(size() == 4, "four numbers");
    return {at(0).as<float>(), at(1).as<float>(), at(2).as<float>(), at(3).as<float>()};
}

template <>
Color Json::as<Color>() const
{
    const auto color = parse_color(as<std::string>());
    expect(color.has_value(), "a colour such as \"#4a2545\"");
    return color.value_or(Color{});
}

void Json::fail(std::string_view reason) const
{
    // The root has the empty path, which is shown as "/".
    const std::string place = place_of(value_, *root_).value_or("");
    throw DataError(fmt::format("at {}: {}", place.empty() ? "/" : place, reason));
}

void Json::expect(bool holds, std::string_view kind) const
{
    if (!holds)
        fail(fmt::format("expected {}", kind));
}

} // namespace engine
