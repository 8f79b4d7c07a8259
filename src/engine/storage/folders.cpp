/*
 * Works out folders from the executable's own path, the environment and the system's temporary
 * folder, and ties the life of a fresh folder to an object.
 */
#include "engine/storage/folders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path find_asset_dir(const std::string& program)
{
    // An executable /opt/x/bin/run gives the prefix /opt/x.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share" / program / "assets";
    return fs::is_directory(installed) ? installed : prefix / "assets";
}

fs::path user_data_dir(const std::string& program)
{
    // An empty variable counts as unset.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home)
        return fs::path(data_home) / program;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / program;
}

TemporaryDir::TemporaryDir()
{
    std::string pattern = fs::temp_directory_path() / "run-XXXXXX";
    // mkdtemp fills in the X letters in place, so afterwards the pattern holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    path_ = pattern;
}

TemporaryDir::~TemporaryDir()
{
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace engine
