#include "bake/job.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace bw::bake {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> content_of(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::string fingerprint(std::string_view content)
{
    return fmt::format("{:x}", std::hash<std::string_view>{}(content));
}

std::string listing_fingerprint(const std::vector<std::string>& paths)
{
    return fingerprint(fmt::format("{}", fmt::join(paths, "\n")));
}

} // namespace

Pantry::Pantry(fs::path root) : root_(std::move(root))
{
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files_.push_back(entry.path().lexically_relative(root_).generic_string());
    }
    std::ranges::sort(files_);
}

std::vector<std::string> Pantry::ending_in(std::string_view suffix) const
{
    std::vector<std::string> found;
    std::ranges::copy_if(files_, std::back_inserter(found), [&](const auto& path) { return path.ends_with(suffix); });
    return found;
}

bool Pantry::unchanged_since(const Receipt& receipt) const
{
    const auto same_file = [&](const auto& file) { return file_fingerprint(root_ / file.first) == file.second; };
    const auto same_listing = [&](const auto& listing) {
        return listing_fingerprint(ending_in(listing.first)) == listing.second;
    };
    return std::ranges::all_of(receipt.files, same_file) && std::ranges::all_of(receipt.listings, same_listing);
}

Job::Job(const Pantry& pantry, fs::path output_root, std::string source, std::string_view suffix)
    : pantry_(pantry), output_root_(std::move(output_root)), source_(std::move(source)),
      stem_(source_.substr(0, source_.size() - suffix.size()))
{
}

std::string Job::read(const std::string& path)
{
    auto content = content_of(pantry_.root() / path);
    if (!content)
        throw std::runtime_error(fmt::format("cannot read {}", path));
    receipt_.files[path] = fingerprint(*content);
    return std::move(*content);
}

fs::path Job::input(const std::string& path)
{
    read(path);
    return pantry_.root() / path;
}

std::vector<std::string> Job::list(const std::string& suffix)
{
    auto paths = pantry_.ending_in(suffix);
    receipt_.listings[suffix] = listing_fingerprint(paths);
    return paths;
}

fs::path Job::output(const std::string& path)
{
    if (!receipt_.outputs.insert(path).second)
        throw std::runtime_error(fmt::format("bakes to {} twice", path));
    const fs::path file = output_root_ / path;
    fs::create_directories(file.parent_path());
    return file;
}

void Job::write(const std::string& path, std::string_view content)
{
    std::ofstream stream(output(path), std::ios::binary);
    if (!(stream << content << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

std::string resolve(const std::string& from, const std::string& reference)
{
    const fs::path path = (fs::path(from).parent_path() / reference).relative_path().lexically_normal();
    if (path.empty() || *path.begin() == "..")
        throw std::runtime_error(fmt::format("\"{}\" lies outside the assets", reference));
    return path.generic_string();
}

std::string file_fingerprint(const fs::path& file)
{
    const auto content = content_of(file);
    return content ? fingerprint(*content) : std::string();
}

} // namespace bw::bake
