/*
 * Runs each table operation as one statement on the open database. All of them go through run,
 * which refuses when no database is open or the table's name is not plain, and turns a database
 * error into a logged line and an empty result. True means that the statement ran, not that it
 * changed a row: updating or deleting an absent key also gives true.
 */
#include "shell/sql.h"

#include "engine/core/run_state.h"
#include "engine/storage/database.h"
#include "shell/log.h"

#include <algorithm>

namespace bw {
namespace {

using engine::Database;

struct State {
    std::optional<Database> database;
};

std::optional<Database>& database()
{
    return engine::run_state<State>().database;
}

// A table's name cannot be bound, so it is checked before it goes into the statement.
bool is_plain_name(std::string_view name)
{
    // Explicit ranges do not depend on the locale, and they keep out the bracket that would end
    // the quoted name: "my_table2" passes, "a]b" does not.
    return !name.empty() && std::ranges::all_of(name, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '_';
    });
}

// The result converts to an empty optional of whatever type the caller returns.
std::nullopt_t refuse(std::string_view reason)
{
    logf("SQL: {}", reason);
    return std::nullopt;
}

std::optional<std::vector<Database::Row>> run(fmt::format_string<const std::string&> statement,
                                              const std::string& table,
                                              std::initializer_list<Database::Cell> parameters = {})
{
    if (!database())
        return refuse("no database is open");
    if (!is_plain_name(table))
        return refuse("not a table name: " + table);
    try {
        // Only the table's name is formatted into the text; keys and values are bound to the
        // question marks in order.
        return database()->run(fmt::format(statement, table), parameters);
    } catch (const engine::DatabaseError& error) {
        return refuse(error.what());
    }
}

} // namespace

bool SQL::open(const std::filesystem::path& file)
{
    try {
        // The open database is closed before the new one is opened, so a failure leaves none open.
        database().emplace(file);
    } catch (const engine::DatabaseError& error) {
        refuse(error.what());
    }
    return database().has_value();
}

void SQL::close()
{
    database().reset();
}

bool SQL::createTable(const std::string& table)
{
    return run("CREATE TABLE IF NOT EXISTS [{}] (key TEXT PRIMARY KEY CHECK (length(key) <= 30), value TEXT)", table)
        .has_value();
}

bool SQL::deleTable(const std::string& table)
{
    // Dropping a table that does not exist is an error and gives false.
    return run("DROP TABLE [{}]", table).has_value();
}

bool SQL::insertData(const std::string& key, const std::string& value, const std::string& table)
{
    // The key is the primary key, so inserting one that exists fails; updateData changes its
    // value.
    return run("INSERT INTO [{}] (key, value) VALUES (?, ?)", table, {key, value}).has_value();
}

bool SQL::deleteData(const std::string& key, const std::string& table)
{
    return run("DELETE FROM [{}] WHERE key = ?", table, {key}).has_value();
}

bool SQL::updateData(const std::string& key, const std::string& value, const std::string& table)
{
    // The value comes first here, because its question mark does.
    return run("UPDATE [{}] SET value = ? WHERE key = ?", table, {value, key}).has_value();
}

std::optional<std::string> SQL::getDataInfo(const std::string& key, const std::string& table)
{
    const auto rows = run("SELECT value FROM [{}] WHERE key = ?", table, {key});
    // An absent key, a NULL value and a failed query all end as nothing.
    const auto* value = rows && !rows->empty() ? std::get_if<std::string>(&rows->front().front()) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace bw
