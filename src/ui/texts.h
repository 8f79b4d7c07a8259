// The text tables: for each text id and language, the wording with its font and scale.
#pragma once

#include "player/language.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

namespace bw {

// The name of language n stands at n - 1.
inline constexpr std::array<std::string_view, 2> languageConfigString{"简体中文", "English"};

// Puts the numbers into the "%d" fields in turn and makes "%%" one sign. Fields and numbers left over do no harm.
std::string fill_fields(std::string_view text, const std::vector<int>& numbers);

struct LanguageEntry {
    LanguageEntry filled(const std::vector<int>& numbers) const { return {fill_fields(string, numbers), fnt, size}; }
    // Sets the label's font, text and text scale.
    void show_on(engine::Label& label) const;

    std::string string;
    std::string fnt = "CUI/fonts/yh_48.fnt";
    float size = 1;
};

struct LanguageTable {
    Language id = Language::english;
    std::map<int, LanguageEntry> data;
};

// The registry, read from data/texts.json when it is first wanted.
const std::map<Language, LanguageTable>& languages();
// Registers a table in place of the one with its id.
void language(LanguageTable table);

// The stored one, read anew at every call.
Language current_language();

// A missing row is reported and gives an empty text.
LanguageEntry text_row(int text_id, Language language_id = current_language());

} // namespace bw
