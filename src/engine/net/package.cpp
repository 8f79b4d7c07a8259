#include "engine/net/package.h"

#include "engine/storage/files.h"

#include <fmt/format.h>
#include <nettle/sha2.h>
#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

// It lies in the folder, so that the files and their version change in the same instant.
constexpr const char* version_file = ".version";
constexpr zip_int64_t most_entries = 20'000;

class Archive {
public:
    explicit Archive(std::string_view bytes)
    {
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
        zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        if (!zip_) {
            zip_source_free(source);
            throw PackageError("it is not a ZIP archive");
        }
    }

    zip_int64_t entry_count() const { return zip_get_num_entries(zip_.get(), 0); }

    zip_stat_t entry(zip_int64_t index) const
    {
        zip_stat_t entry;
        if (zip_stat_index(zip_.get(), index, 0, &entry) != 0)
            throw PackageError(zip_strerror(zip_.get()));
        return entry;
    }

    bool is_file_or_folder(const zip_stat_t& entry) const
    {
        constexpr int unix_mode_shift = 16;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(zip_.get(), entry.index, 0, nullptr, &attributes);
        const auto type = (attributes >> unix_mode_shift) & S_IFMT;
        return type == 0 || type == S_IFREG || type == S_IFDIR;
    }

    std::string content(const zip_stat_t& entry) const
    {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), entry.index, 0),
                                                                      zip_fclose);
        // Reading on past the stated size shows a false one, and makes libzip test the checksum.
        std::string content(entry.size, '\0');
        char beyond = 0;
        if (!file || zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
            zip_fread(file.get(), &beyond, 1) != 0)
            throw PackageError(fmt::format("{} is damaged", entry.name));
        return content;
    }

private:
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

void refuse_if_unsafe(const Archive& archive)
{
    if (archive.entry_count() > most_entries)
        throw PackageError("it has too many entries");
    std::uint64_t room = largest_unpacked_size;
    for (zip_int64_t index = 0; index < archive.entry_count(); ++index) {
        const zip_stat_t entry = archive.entry(index);
        if (!stays_inside(entry.name))
            throw PackageError(fmt::format("{} would land outside the folder", entry.name));
        if (!archive.is_file_or_folder(entry))
            throw PackageError(fmt::format("{} is a link or a device", entry.name));
        if (entry.size > room)
            throw PackageError("it is too large when unpacked");
        room -= entry.size;
    }
}

// A new file each time: the old one may be a hard link to a file that is still in use.
void write_durably(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    fs::remove(file);
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "wbx"), std::fclose);
    if (!stream || std::fwrite(content.data(), 1, content.size(), stream.get()) != content.size() ||
        std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0)
        throw PackageError(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
}

// A copy of the folder that is changed at leisure, and then takes its place in one step.
class Draft {
public:
    explicit Draft(fs::path folder) : folder_(std::move(folder)), path_(folder_.string() + ".draft") {}
    ~Draft()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    void copy_folder() const
    {
        fs::remove_all(path_);
        fs::create_directories(folder_);
        fs::copy(folder_, path_,
                 fs::copy_options::recursive | fs::copy_options::create_hard_links | fs::copy_options::skip_symlinks);
    }

    fs::path file(const fs::path& name) const { return path_ / name.lexically_normal(); }

    void replace_folder() const
    {
        if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, folder_.c_str(), RENAME_EXCHANGE) != 0)
            throw PackageError(fmt::format("cannot replace {}: {}", folder_.string(), std::strerror(errno)));
    }

private:
    fs::path folder_;
    fs::path path_;
};

} // namespace

std::string sha256_of(std::string_view bytes)
{
    sha256_ctx hash;
    sha256_init(&hash);
    sha256_update(&hash, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&hash, digest.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void install_package(const Package& package, const fs::path& folder, const std::stop_token& stop)
{
    if (sha256_of(package.archive) != package.sha256)
        throw PackageError("its SHA-256 is not the one in the version file");
    const Archive archive(package.archive);
    refuse_if_unsafe(archive);

    try {
        const Draft draft(folder.has_filename() ? folder : folder.parent_path());
        draft.copy_folder();
        for (zip_int64_t index = 0; index < archive.entry_count() && !stop.stop_requested(); ++index) {
            const zip_stat_t entry = archive.entry(index);
            if (!std::string_view(entry.name).ends_with('/'))
                write_durably(draft.file(entry.name), archive.content(entry));
        }
        write_durably(draft.file(version_file), package.version);
        if (stop.stop_requested())
            throw PackageError("it was called off");
        draft.replace_folder();
    } catch (const fs::filesystem_error& error) {
        throw PackageError(error.what());
    }
}

std::string installed_version(const fs::path& folder)
{
    return read_file(folder / version_file).value_or("");
}

} // namespace engine
