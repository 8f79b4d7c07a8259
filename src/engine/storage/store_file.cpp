#include "engine/storage/store_file.h"

#include "engine/core/log.h"
#include "engine/storage/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path with_suffix(fs::path file, const std::string& suffix)
{
    return file += suffix;
}

fs::path log_of(const fs::path& file)
{
    return with_suffix(file, "-wal");
}

bool is_there(const fs::path& file)
{
    std::error_code ignored;
    return fs::exists(file, ignored);
}

bool has_content(const fs::path& file)
{
    std::error_code error;
    return fs::file_size(file, error) > 0 && !error;
}

// The log goes first, since SQLite would apply it to the next file of that name.
void set_aside(const fs::path& file)
{
    fs::path aside;
    int number = 0;
    do {
        aside = with_suffix(file, fmt::format(".damaged-{}", ++number));
    } while (is_there(aside) || is_there(log_of(aside)));

    if (is_there(log_of(file)))
        fs::rename(log_of(file), log_of(aside));
    if (is_there(file)) {
        fs::rename(file, aside);
        log_line("{}: set aside as {}", file.string(), aside.filename().string());
    }
}

Store::Values read_values(Database& database)
{
    if (database.run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}})
        throw DatabaseError("it fails the integrity check", true);
    Store::Values values;
    for (const Database::Row& row : database.run("SELECT key, value, is_bool FROM store")) {
        const auto* key = std::get_if<std::string>(&row[0]);
        const auto* number = std::get_if<std::int64_t>(&row[1]);
        const auto* text = std::get_if<std::string>(&row[1]);
        if (key && text)
            values[*key] = *text;
        else if (key && number)
            values[*key] = row[2] == Database::Cell(1) ? Store::Value(*number != 0) : Store::Value(*number);
    }
    return values;
}

std::optional<Store::Values> peek_values(const fs::path& file)
{
    try {
        Database database(file, Database::Access::peek);
        return read_values(database);
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

// For a file that cannot be opened for writing. SQLite reads a log only where it may write, so that takes a detour.
std::optional<Store::Values> read_without_writing(const fs::path& file)
{
    if (!has_content(log_of(file)))
        return peek_values(file);
    try {
        const TemporaryDir folder;
        const fs::path twin = folder.path() / file.filename();
        fs::copy_file(file, twin);
        fs::copy_file(log_of(file), log_of(twin));
        Database database(twin);
        return read_values(database);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void write_value(Database& database, const std::string& key, const Store::Value& value)
{
    const std::string statement = "REPLACE INTO store (key, value, is_bool) VALUES (?, ?, ?)";
    if (const auto* flag = std::get_if<bool>(&value))
        database.run(statement, {key, *flag ? 1 : 0, 1});
    else if (const auto* number = std::get_if<std::int64_t>(&value))
        database.run(statement, {key, *number, 0});
    else
        database.run(statement, {key, std::get<std::string>(value), 0});
}

// Writes a whole store under another name, to be renamed once it is complete.
fs::path write_draft(const fs::path& file, const Store::Values& values)
{
    fs::path draft = with_suffix(file, ".new");
    fs::remove(draft);
    Database database(draft);
    database.run("PRAGMA journal_mode = OFF");
    database.run("BEGIN");
    database.run("CREATE TABLE store (key TEXT PRIMARY KEY, value, is_bool INTEGER NOT NULL DEFAULT 0)");
    for (const auto& [key, value] : values)
        write_value(database, key, value);
    database.run("COMMIT");
    // With a write-ahead log a commit is one append, which survives a kill without waiting for the disk.
    database.run("PRAGMA synchronous = OFF");
    database.run("PRAGMA journal_mode = WAL");
    return draft;
}

} // namespace

StoreFile::StoreFile(const fs::path& folder)
    : path_(folder / "store.db"), copy_path_(folder / "store.backup.db"), lock_(std::in_place, folder)
{
}

Store::Values StoreFile::load()
{
    if (auto values = read()) {
        keep_copy(*values);
        return std::move(*values);
    }
    needs_replacing_ = is_there(path_) || is_there(copy_path_);
    return read_copy();
}

std::optional<Store::Values> StoreFile::read()
{
    if (!is_there(path_))
        return std::nullopt;
    try {
        // Opening it would turn an emptied file into a database and drop its log.
        if (!has_content(path_))
            throw DatabaseError("it is empty", true);
        connect();
        return read_values(*database_);
    } catch (const DatabaseError& error) {
        database_.reset();
        // A sound file in a folder that cannot be written is still good to play from.
        if (auto values = error.damaged ? std::nullopt : read_without_writing(path_))
            return values;
        log_line("{}: damaged or unreadable: {}", path_.string(), error.what());
        return std::nullopt;
    }
}

// The exclusive mode needs no shared-memory file, so the store can be read on a full disk.
void StoreFile::connect()
{
    database_.emplace(path_);
    database_->run("PRAGMA locking_mode = EXCLUSIVE");
    database_->run("PRAGMA synchronous = NORMAL");
}

void StoreFile::save(const Store::Values& values, const Store::Keys& changed)
{
    if (!lock_ || !lock_->held())
        take_folder_late();
    if (needs_replacing_ || (!database_ && !is_there(path_))) {
        replace(values);
        return;
    }
    try {
        if (!database_)
            connect();
        database_->run("BEGIN");
        for (const std::string& key : changed)
            write_value(*database_, key, values.at(key));
        database_->run("COMMIT");
    } catch (const DatabaseError& error) {
        // Closing rolls back, and the next try starts afresh.
        database_.reset();
        needs_replacing_ = error.damaged;
        throw;
    }
}

// The folder could not be opened at the start, so a store that turns up in it now is one that this run never read.
void StoreFile::take_folder_late()
{
    if (is_there(path_))
        throw std::runtime_error("it was out of reach at the start, and is left as it is");
    if (!lock_.emplace(path_.parent_path()).held())
        throw std::runtime_error("its folder cannot be opened");
}

void StoreFile::replace(const Store::Values& values)
{
    const fs::path draft = write_draft(path_, values);
    set_aside(path_);
    fs::rename(draft, path_);
    needs_replacing_ = false;
}

void StoreFile::keep_copy(const Store::Values& values) const
{
    try {
        if (peek_values(copy_path_) != values)
            fs::rename(write_draft(copy_path_, values), copy_path_);
    } catch (const std::runtime_error&) {
        // The older copy stays, and the first save reports that the folder cannot be written.
    }
}

Store::Values StoreFile::read_copy() const
{
    if (!is_there(copy_path_))
        return {};
    if (auto values = peek_values(copy_path_)) {
        log_line("{}: using the copy from the last good start", path_.string());
        return std::move(*values);
    }
    try {
        set_aside(copy_path_);
    } catch (const fs::filesystem_error& error) {
        log_line("{}: damaged: {}", copy_path_.string(), error.what());
    }
    return {};
}

} // namespace engine
