// The size of a test that runs briefly by default and at length when the environment asks for it.
#pragma once

#include <charconv>
#include <cstdlib>
#include <string_view>

inline int long_form(const char* variable, int brief)
{
    const char* text = std::getenv(variable);
    if (!text)
        return brief;
    const std::string_view digits(text);
    int count = brief;
    std::from_chars(digits.data(), digits.data() + digits.size(), count);
    return count;
}
