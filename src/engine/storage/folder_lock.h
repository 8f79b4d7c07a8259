// Keeps a data folder to one run at a time, across processes.
#pragma once

#include <filesystem>

namespace engine {

// The system lets go of the lock when its process ends, however that happens.
class FolderLock {
public:
    // Makes the folder when it is missing. Throws std::runtime_error when another run holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the folder could not be made or opened.
    bool held() const { return descriptor_ >= 0; }

    // Throws as the constructor does, for a host that would rather know before it opens its window.
    static void require_free(const std::filesystem::path& folder) { const FolderLock probe(folder); }

private:
    int descriptor_;
};

} // namespace engine
