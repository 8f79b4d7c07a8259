// A connection to an SQLite file. Values reach a statement only as bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& what, bool is_damaged) : std::runtime_error(what), damaged(is_damaged) {}

    // The fault lies in the file's content, not in the access to it.
    bool damaged;
};

// Whatever fails throws a DatabaseError.
class Database {
public:
    // Nulls, reals and blobs all read as nothing.
    using Cell = std::variant<std::monostate, std::int64_t, std::string>;
    using Row = std::vector<Cell>;

    enum class Access {
        // Creates the file when it is missing.
        write,
        // Takes no lock and writes nothing, not even beside the file, and so does not see its write-ahead log.
        peek,
    };

    explicit Database(const std::filesystem::path& file, Access access = Access::write);

    // Runs one statement and gives the rows that it selects.
    std::vector<Row> run(const std::string& statement, std::initializer_list<Cell> parameters = {});

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace engine
