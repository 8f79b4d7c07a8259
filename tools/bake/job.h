// The baking of one source. A rule reads and writes through its job, which so learns when to run again.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bw::bake {

// What one job read and wrote. Paths start at the source folder and at the output folder.
struct Receipt {
    std::map<std::string, std::string> files;    // path -> fingerprint of its content
    std::map<std::string, std::string> listings; // suffix -> fingerprint of the paths that end in it
    std::set<std::string> outputs;
};

// The folder of sources.
class Pantry {
public:
    explicit Pantry(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // Every file but the hidden ones, sorted.
    const std::vector<std::string>& files() const { return files_; }
    std::vector<std::string> ending_in(std::string_view suffix) const;
    // Whether all that the receipt's job read is still as it was.
    bool unchanged_since(const Receipt& receipt) const;

private:
    std::filesystem::path root_;
    std::vector<std::string> files_;
};

// A rule fails by throwing; the bakery puts the source's name before the message.
class Job {
public:
    Job(const Pantry& pantry, std::filesystem::path output_root, std::string source, std::string_view suffix);

    // The source's path, as "sounds/fight.abc".
    const std::string& source() const { return source_; }
    // The source's path without the rule's suffix, as "sounds/fight".
    const std::string& stem() const { return stem_; }

    // The content of the source or of any other file among the sources.
    std::string read(const std::string& path);
    // The full path of a file among the sources, for a program that opens it by itself.
    std::filesystem::path input(const std::string& path);
    // The paths of all sources that end in the suffix.
    std::vector<std::string> list(const std::string& suffix);

    // The full path at which to write a baked file. Its folder exists.
    std::filesystem::path output(const std::string& path);
    void write(const std::string& path, std::string_view content);

    const Receipt& receipt() const { return receipt_; }

private:
    const Pantry& pantry_;
    std::filesystem::path output_root_;
    std::string source_;
    std::string stem_;
    Receipt receipt_;
};

// The path that `reference` names when it is written in the file `from`. A leading "/" starts at the source folder.
std::string resolve(const std::string& from, const std::string& reference);

// Changes with the file's content; empty if the file cannot be read.
std::string file_fingerprint(const std::filesystem::path& file);

} // namespace bw::bake
