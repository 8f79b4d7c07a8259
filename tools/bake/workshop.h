// A scratch folder in which other programs are run. It is deleted with its owner.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bw::bake {

class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    // The full path of a scratch file.
    std::string file(const std::string& name) const { return folder_ / name; }
    std::string read(const std::string& name) const;
    void write(const std::string& name, std::string_view content) const;

    // Runs a program from the PATH, with no shell, and gives all that it printed. Throws if it fails.
    std::string run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder_;
};

} // namespace bw::bake
