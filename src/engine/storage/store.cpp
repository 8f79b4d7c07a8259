/*
 * Holds the whole store in a map and marks the keys whose values changed. A commit hands the map
 * and the marks to StoreFile, and the marks are cleared only once the save has succeeded, so a
 * failed save leaves them for the next try.
 */
#include "engine/storage/store.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/store_file.h"

#include <algorithm>
#include <limits>

namespace engine {

Store::Store(const std::filesystem::path& folder) : file_(std::make_unique<StoreFile>(folder)) {}

Store::~Store() = default;

void Store::load()
{
    // Replaces the whole map, so loading belongs before the first write.
    values_ = file_->load();
    // With no key marked, this writes only if the file needs replacing.
    commit();
}

template <class Type>
Type Store::get_as(std::string_view key) const
{
    const auto entry = values_.find(key);
    const Type* value = entry == values_.end() ? nullptr : std::get_if<Type>(&entry->second);
    return value ? *value : Type{};
}

bool Store::get_bool(std::string_view key) const
{
    return get_as<bool>(key);
}

std::int64_t Store::get_int64(std::string_view key) const
{
    return get_as<std::int64_t>(key);
}

std::string Store::get_string(std::string_view key) const
{
    return get_as<std::string>(key);
}

int Store::get_int(std::string_view key) const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(get_int64(key), Limits::min(), Limits::max()));
}

std::optional<Store::Value> Store::get(std::string_view key) const
{
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

void Store::set(std::string_view key, Value value)
{
    // A missing key gives nullopt, which equals no value, so a first write of false or 0 is still
    // saved.
    if (get(key) == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_.emplace(key);
}

void Store::commit()
{
    if (unsaved_.empty() && !file_->needs_replacing())
        return;
    try {
        file_->save(values_, unsaved_);
        unsaved_.clear();
        if (failing_)
            log_line("{}: saved again", file_->path().string());
        failing_ = false;
    } catch (const std::runtime_error& error) {
        if (!failing_)
            log_line("{}: cannot be saved, will keep trying: {}", file_->path().string(), error.what());
        failing_ = true;
        steps_to_retry_ = steps_per_second;
    }
}

void Store::end_step()
{
    // The countdown runs only while saving fails; otherwise each step commits.
    if (!failing_ || --steps_to_retry_ <= 0)
        commit();
}

} // namespace engine
