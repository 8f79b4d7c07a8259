// Installs a downloaded ZIP archive into a folder, wholly or not at all. Needs no run, so any thread may call it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace engine {

struct Package {
    std::string version;
    // What the archive's SHA-256 must be, in lower-case hexadecimal.
    std::string sha256;
    std::string archive;
};

// The package is unsound, or the folder cannot be written.
struct PackageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::uint64_t largest_unpacked_size = 256 << 20;

std::string sha256_of(std::string_view bytes);

// Lays the archive's files over those that the folder has. When it throws or is stopped, or the process dies, the
// folder is as it was.
void install_package(const Package& package, const std::filesystem::path& folder, const std::stop_token& stop = {});

// Empty when no package has been installed.
std::string installed_version(const std::filesystem::path& folder);

} // namespace engine
