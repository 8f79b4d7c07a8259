// The text tables: a folder of JSON files, one for each area of the game, checked and merged into one.
#pragma once

#include <map>
#include <string>

namespace bw::bake {

class Job;

void bake_texts(Job& job);

// Character -> a source that uses it.
using Characters = std::map<char32_t, std::string>;

void add_characters(Characters& characters, const std::string& utf8, const std::string& source);

// The characters of the text tables and of the literal texts in layouts.
Characters characters_in_use(Job& job);

} // namespace bw::bake
