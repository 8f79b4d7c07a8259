// Finds and reads assets by their relative paths, along a search path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    explicit Files(std::filesystem::path asset_dir) : search_path_{std::move(asset_dir)} {}

    void add_search_path(const std::filesystem::path& folder, bool first);

    // A path that is absolute or climbs out of the folders is never found.
    std::optional<std::filesystem::path> find(const std::string& path) const;
    bool exists(const std::string& path) const { return find(path).has_value(); }

    // Reports a problem when the file cannot be read.
    std::optional<std::string> read(const std::string& path);
    int read_count() const { return read_count_; }

private:
    std::vector<std::filesystem::path> search_path_;
    int read_count_ = 0;
};

Files& files();

// Any file, whole. Needs no run, so any thread may call it.
std::optional<std::string> read_file(const std::filesystem::path& file);

// Whether a path, taken from some folder, names something in that folder.
bool stays_inside(const std::filesystem::path& path);

// The asset path that `relative` names when it is written in the asset `path`.
std::string sibling_path(const std::string& path, const std::string& relative);

} // namespace engine
