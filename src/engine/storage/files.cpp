/*
 * Resolves a relative asset path against an ordered list of folders, where the first one that has
 * the file wins, and reads the file whole. A path that stays_inside refuses is not looked for at
 * all. Files::read adds counting and reporting to what read_file does.
 */
#include "engine/storage/files.h"

#include "engine/core/fault.h"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

void Files::add_search_path(const fs::path& folder, bool first)
{
    // A folder that is already listed moves to its new place instead of being listed twice.
    std::erase(search_path_, folder);
    search_path_.insert(first ? search_path_.begin() : search_path_.end(), folder);
}

std::optional<fs::path> Files::find(const std::string& path) const
{
    if (!stays_inside(path))
        return std::nullopt;
    const fs::path relative = fs::path(path).lexically_normal();
    for (const fs::path& folder : search_path_) {
        std::error_code unreadable;
        if (fs::path file = folder / relative; fs::is_regular_file(file, unreadable))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& path)
{
    ++read_count_;
    const auto file = find(path);
    auto content = file ? read_file(*file) : std::nullopt;
    if (!content)
        report_problem(path, file ? "cannot be read" : "no such file");
    return content;
}

std::optional<std::string> read_file(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    // An empty file gives an empty string, not nothing. One that has shrunk since it was measured
    // fails here.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

bool stays_inside(const fs::path& path)
{
    // Normalised first, so a/../b counts as b and stays inside, while a/../../b becomes ../b and
    // does not.
    const fs::path relative = path.lexically_normal();
    return !relative.empty() && relative.is_relative() && *relative.begin() != "..";
}

std::string sibling_path(const std::string& path, const std::string& relative)
{
    // In ui/menu.json, ../a.png names a.png.
    return (fs::path(path).parent_path() / relative).lexically_normal().generic_string();
}

} // namespace engine
