// Brings a folder of baked files up to date with a folder of sources.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bw::bake {

struct Outcome {
    int baked = 0;
    int up_to_date = 0;
    std::vector<std::string> failures; // each opens with the source's path
};

// Bakes what has changed, in parallel, and deletes every file in `output_root` that no source bakes to.
// Throws if that folder holds files but has never been baked into.
Outcome bake_all(const std::filesystem::path& source_root, const std::filesystem::path& output_root, unsigned threads);

} // namespace bw::bake
