/*
 * Opens an SQLite file by URI, binds values to a statement, steps through it and collects the rows
 * as cells. Failing status codes become exceptions in check, and the owning pointers then finalize
 * the statement and close a connection that did not open.
 */
#include "engine/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace engine {
namespace {

std::string uri_of(const std::filesystem::path& file)
{
    std::string uri = "file:";
    for (const char letter : file.lexically_normal().string()) {
        // In a URI, ? and # would end the path and % would start an escape, so a?b is written
        // a%3fb.
        if (letter == '%' || letter == '?' || letter == '#')
            uri += fmt::format("%{:x}", static_cast<int>(letter));
        else
            uri += letter;
    }
    return uri;
}

int bind_cell(sqlite3_stmt* statement, int place, const Database::Cell& cell)
{
    if (const auto* number = std::get_if<std::int64_t>(&cell))
        return sqlite3_bind_int64(statement, place, *number);
    // The null destructor tells SQLite not to copy the text, so the cell has to outlive the
    // stepping, as the parameters of run do.
    if (const auto* text = std::get_if<std::string>(&cell))
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), nullptr, SQLITE_UTF8);
    return sqlite3_bind_null(statement, place);
}

Database::Cell read_cell(sqlite3_stmt* statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER)
        return std::int64_t{sqlite3_column_int64(statement, column)};
    if (type != SQLITE_TEXT)
        return {};
    // The bytes are counted after the text is fetched, since fetching may convert it. Going by the
    // count keeps embedded zeros.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access) : handle_(nullptr, sqlite3_close)
{
    const bool peek = access == Access::peek;
    const std::string uri = uri_of(file) + (peek ? "?immutable=1" : "");
    const int flags = peek ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &handle, flags | SQLITE_OPEN_URI, nullptr);
    // Owned before the check, because SQLite usually gives a handle even when opening fails: check
    // takes the message from it, and it still has to be closed.
    handle_.reset(handle);
    check(status);
}

std::vector<Database::Row> Database::run(const std::string& statement, std::initializer_list<Cell> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), statement.c_str(), -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1 but columns from 0.
    int place = 0;
    for (const Cell& parameter : parameters)
        check(bind_cell(prepared, ++place, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(read_cell(prepared, column));
    }
    // An error ends the loop too, and then the rows gathered so far are dropped.
    check(status);
    return rows;
}

void Database::check(int status) const
{
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(handle_.get()), status == SQLITE_CORRUPT || status == SQLITE_NOTADB);
}

} // namespace engine
