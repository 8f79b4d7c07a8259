/*
 * Builds the archive with libzip in a temporary folder and returns its bytes; the folder goes when
 * the function returns.
 */
#include "support/zip_archive.h"

#include "engine/storage/files.h"
#include "engine/storage/folders.h"

#include <sys/stat.h>
#include <zip.h>

std::string zip_archive(const std::vector<ZipEntry>& entries)
{
    const engine::TemporaryDir folder;
    const std::filesystem::path file = folder.path() / "package.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, link] : entries) {
        // The source refers to the content without copying it, so `entries` must live until
        // zip_close writes the archive.
        const auto index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        // Unix keeps the file type in the upper 16 bits of the attributes.
        if (link)
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
    }
    zip_close(zip);
    return engine::read_file(file).value();
}
