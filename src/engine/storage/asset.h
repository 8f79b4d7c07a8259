// Loads a data file into a typed description, turning whatever is wrong with it into a reported problem.
#pragma once

#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

// `parse` is given the file's content and throws DataError to refuse it.
template <class Parse>
auto load_asset(const std::string& path, Parse parse) -> std::optional<decltype(parse(path))>
{
    try {
        if (const auto content = files().read(path))
            return parse(*content);
    } catch (const DataError& error) {
        report_problem(path, error.what());
    }
    return std::nullopt;
}

// Reads each file once in a run. Null when it is missing or malformed.
template <class Asset, class Parse>
std::shared_ptr<const Asset> cached_asset(const std::string& path, Parse parse)
{
    auto& cache = run_state<std::unordered_map<std::string, std::shared_ptr<const Asset>>>();
    if (const auto known = cache.find(path); known != cache.end())
        return known->second;
    auto asset = load_asset(path, parse);
    return cache[path] = asset ? std::make_shared<const Asset>(std::move(*asset)) : nullptr;
}

} // namespace engine
