// The typed key-value store that outlasts a run. Reads come from memory; a step's writes are saved together.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class StoreFile;

class Store {
public:
    using Value = std::variant<bool, std::int64_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string>;

    // Takes the folder for itself; throws std::runtime_error when another run has it.
    explicit Store(const std::filesystem::path& folder);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Reads what earlier runs saved.
    void load();

    // A key that was never written, or holds another type, reads as false, 0 or the empty text.
    bool get_bool(std::string_view key) const;
    std::int64_t get_int64(std::string_view key) const;
    std::string get_string(std::string_view key) const;
    // A number beyond an int reads as the nearest one.
    int get_int(std::string_view key) const;
    std::optional<Value> get(std::string_view key) const;

    void set_bool(std::string_view key, bool value) { set(key, value); }
    void set_int(std::string_view key, std::int64_t value) { set(key, value); }
    void set_string(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, Value value);

    // Saves all that was written since the last commit, or none of it. A failure is logged once and the writes wait
    // for the next try.
    void commit();
    // Commits, but tries a store that cannot be written only once a second.
    void end_step();

private:
    template <class Type>
    Type get_as(std::string_view key) const;

    std::unique_ptr<StoreFile> file_;
    Values values_;
    Keys unsaved_;
    bool failing_ = false;
    int steps_to_retry_ = 0;
};

Store& store();

} // namespace engine
