// Reads JSON data with checked types. Whatever is not as expected throws a DataError that names the place.
#pragma once

#include "engine/core/geometry.h"
#include "engine/storage/data_error.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A value somewhere in a parsed document, which it keeps alive.
class Json {
public:
    static Json parse(std::string_view text);
    // For text that may hold a secret, which the error of `parse` would quote.
    static std::optional<Json> try_parse(std::string_view text);

    static Json number(std::int64_t value);
    static Json text(std::string_view value);
    static Json object(const std::vector<std::pair<std::string, Json>>& members = {});

    // The value as JSON text on one line. Bytes that are not UTF-8 become U+FFFD.
    std::string dump() const;

    bool is_bool() const;
    bool is_number() const;
    bool is_text() const;
    bool is_list() const;
    bool is_object() const;

    bool has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json at(std::size_t index) const;
    std::size_t size() const;
    std::vector<Json> items() const;
    // In the order of their keys.
    std::vector<std::pair<std::string, Json>> members() const;

    // One of bool, int, std::int64_t, float, double, std::string, Vec2 [x, y], Size [width, height],
    // Rect [x, y, width, height] and Color "#rrggbb" or "#rrggbbaa".
    template <class Value>
    Value as() const;

    template <class Value>
    Value get(std::string_view key, Value fallback) const
    {
        return has(key) ? (*this)[key].as<Value>() : std::move(fallback);
    }

    template <class Value>
    std::vector<Value> list_of() const
    {
        std::vector<Value> values;
        for (const Json& item : items())
            values.push_back(item.as<Value>());
        return values;
    }

    [[noreturn]] void fail(std::string_view reason) const;

private:
    Json(std::shared_ptr<const nlohmann::json> root, const nlohmann::json& value)
        : root_(std::move(root)), value_(&value)
    {
    }

    static Json document(nlohmann::json&& value);

    void expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const nlohmann::json> root_;
    const nlohmann::json* value_;
};

// clang-format off
template <> bool Json::as<bool>() const;
template <> int Json::as<int>() const;
template <> std::int64_t Json::as<std::int64_t>() const;
template <> float Json::as<float>() const;
template <> double Json::as<double>() const;
template <> std::string Json::as<std::string>() const;
template <> Vec2 Json::as<Vec2>() const;
template <> Size Json::as<Size>() const;
template <> Rect Json::as<Rect>() const;
template <> Color Json::as<Color>() const;
// clang-format on

} // namespace engine
