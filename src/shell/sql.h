// Key-value tables in one SQLite database of the caller's choosing. The game itself opens none.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bw {

// An operation that fails logs why and gives false or nothing. A table's name is letters, digits and underscores.
class SQL {
public:
    // In place of any that is open.
    static bool open(const std::filesystem::path& file);
    static void close();

    // Keys have at most 30 characters. A table that exists is left as it is.
    static bool createTable(const std::string& table);
    static bool deleTable(const std::string& table);

    static bool insertData(const std::string& key, const std::string& value, const std::string& table);
    static bool deleteData(const std::string& key, const std::string& table);
    static bool updateData(const std::string& key, const std::string& value, const std::string& table);
    static std::optional<std::string> getDataInfo(const std::string& key, const std::string& table);
};

} // namespace bw
