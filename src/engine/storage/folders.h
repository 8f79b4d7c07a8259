// Where a program finds its assets and may keep its data.
#pragma once

#include <filesystem>

namespace engine {

// The baked assets that belong to the running program, in a build tree or under an installation prefix.
std::filesystem::path find_asset_dir(const std::string& program);

// The program's folder in the user's data folder.
std::filesystem::path user_data_dir(const std::string& program);

// A new empty folder that is deleted with this object.
class TemporaryDir {
public:
    TemporaryDir();
    ~TemporaryDir();
    TemporaryDir(const TemporaryDir&) = delete;
    TemporaryDir& operator=(const TemporaryDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace engine
