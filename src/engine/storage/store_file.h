// The store on disk: an SQLite file, the copy of it from the last good start, and the way back from damage.
#pragma once

#include "engine/storage/database.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/store.h"

namespace engine {

class StoreFile {
public:
    explicit StoreFile(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return path_; }

    // What the file holds, which becomes the new copy; failing that, what the copy holds; failing that, nothing.
    Store::Values load();

    // The file is damaged or lost, and the next save writes a new one.
    bool needs_replacing() const { return needs_replacing_; }

    // One transaction. Throws std::runtime_error when it fails.
    void save(const Store::Values& values, const Store::Keys& changed);

private:
    std::optional<Store::Values> read();
    void connect();
    void take_folder_late();
    void replace(const Store::Values& values);
    void keep_copy(const Store::Values& values) const;
    Store::Values read_copy() const;

    std::filesystem::path path_;
    std::filesystem::path copy_path_;
    std::optional<FolderLock> lock_;
    std::optional<Database> database_;
    bool needs_replacing_ = false;
};

} // namespace engine
