// Small functions for texts, numbers, times and tables.
#pragma once

#include "shell/log.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// Added to a time stamp before it is formatted.
inline constexpr std::time_t MINI_DATE_TIME_BASE = 0;

class Utils {
public:
    // A text with n separators gives n + 1 items, empty ones included.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);

    // A duration in Chinese, from its largest unit that is not 0 down to seconds.
    static std::string formatTime(int seconds);
    // "1:2:3", within a day.
    static std::string second_to_24time_str(std::optional<int> seconds);
    // "02:03", within an hour.
    static std::string second_to_24time_str_with0(std::optional<int> seconds);
    // Local time in a strftime format.
    static std::string get_custom_format_time(const std::string& format, std::time_t stamp);

    // Toward zero.
    static double getIntPart(double number);
    // Halves go up, so -2.5 gives -2.
    static double math_round(double number);

    // Positions count from 1, the least significant.
    static int get_byte_by_position(std::int64_t number, int position);
    static int get_bit_by_position(std::int64_t number, int position);
    static constexpr int low_word(int number) { return number; }
    static constexpr int high_word(int number) { return number; }
    static constexpr int low_byte(int number) { return number; }
    static constexpr int high_byte(int number) { return number; }
    // A byte of 128 to 255 as the negative number that it stands for.
    static constexpr int complement_to_num(int byte) { return byte - 256; }

    // The last two, and the last six, hexadecimal digits.
    static std::string hex_to_dec(std::uint64_t number);
    static std::string c3_dec_to_hex(std::uint64_t number);

    // Containers own their elements, so a copy is a deep one.
    template <class Table>
    static Table table_clone(const Table& table)
    {
        return table;
    }

    template <class Table>
    static Table table_deepcopy(const Table& table)
    {
        return table_clone(table);
    }

    template <class Table>
    static int get_table_real_count(const Table& table)
    {
        return static_cast<int>(table.size());
    }

    // Prints a map; maps within it come indented and without their keys.
    template <class Table>
    static void print_table_key_value(const Table& table, int indent = 0)
    {
        constexpr int rule_length = 36;
        constexpr int indent_step = 6;
        print(std::string(indent, '.'), std::string(rule_length, '='));
        for (const auto& [key, value] : table) {
            if constexpr (requires { typename Table::mapped_type::mapped_type; })
                print_table_key_value(value, indent + indent_step);
            else
                print(key, value);
        }
    }
};

} // namespace bw
