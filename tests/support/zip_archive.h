// Makes ZIP archives in memory, unsound ones included.
#pragma once

#include <string>
#include <vector>

struct ZipEntry {
    // A folder when it ends in "/".
    std::string name;
    std::string content;
    // A symbolic link to `content`.
    bool link = false;
};

std::string zip_archive(const std::vector<ZipEntry>& entries);
