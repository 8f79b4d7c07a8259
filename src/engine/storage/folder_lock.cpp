#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace engine {
namespace {

int open_folder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

// The lock is on the folder itself, so it works where no file can be written and leaves nothing behind.
FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor_(open_folder(folder))
{
    if (held() && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("another instance is already running on the data folder " + folder.string());
    }
}

FolderLock::~FolderLock()
{
    if (held())
        close(descriptor_);
}

} // namespace engine
