/*
 * Loads the wording of both languages into one registry kept in the run state, and looks rows up
 * there by text id and language. A found row is returned as a copy, which can have its number
 * fields filled and then be shown on a label. Tables registered later replace loaded ones in that
 * same registry.
 */
#include "ui/texts.h"

#include "engine/storage/asset.h"
#include "engine/widget/label.h"
#include "player/util_data.h"

#include <fmt/core.h>

#include <charconv>

namespace bw {
namespace {

constexpr const char* texts_path = "data/texts.json";

using Languages = std::map<Language, LanguageTable>;

LanguageEntry read_entry(const engine::Json& entry)
{
    // The file gives a bare font name: "yh_48" becomes "CUI/fonts/yh_48.fnt".
    return {entry["string"].as<std::string>(), fmt::format("CUI/fonts/{}.fnt", entry["fnt"].as<std::string>()),
            entry["size"].as<float>()};
}

Languages read_languages(const std::string& content)
{
    LanguageTable SimplifiedChinese{Language::chinese};
    LanguageTable English{Language::english};
    // A row holds both languages, so one pass fills the two tables with the same ids.
    for (const auto& [key, row] : engine::Json::parse(content).members()) {
        int id = 0;
        if (std::from_chars(key.data(), key.data() + key.size(), id).ec != std::errc{})
            row.fail("a text id is a number");
        SimplifiedChinese.data[id] = read_entry(row["zh"]);
        English.data[id] = read_entry(row["en"]);
    }
    return {{SimplifiedChinese.id, SimplifiedChinese}, {English.id, English}};
}

struct State {
    // If the file cannot be loaded the registry starts empty, and lookups then take the
    // missing-row path until a table is registered.
    Languages languages = engine::load_asset(texts_path, read_languages).value_or(Languages{});
};

} // namespace

std::string fill_fields(std::string_view text, const std::vector<int>& numbers)
{
    std::string filled;
    auto number = numbers.begin();
    while (!text.empty()) {
        // With the single number 3, "%d of %d, 50%%" becomes "3 of %d, 50%": when the numbers run
        // out, the second field is copied sign by sign. "%%d" yields a plain "%d", because both
        // percent signs are consumed together and the "d" follows as text.
        if (text.starts_with("%d") && number != numbers.end()) {
            filled += std::to_string(*number++);
            text.remove_prefix(2);
        } else {
            filled += text.front();
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    return filled;
}

// The old text goes first, so that the new font is not asked for its characters.
void LanguageEntry::show_on(engine::Label& label) const
{
    label.set_text("");
    label.set_font(fnt);
    label.set_text_scale(size);
    label.set_text(string);
}

const std::map<Language, LanguageTable>& languages()
{
    return engine::run_state<State>().languages;
}

void language(LanguageTable table)
{
    const Language id = table.id;
    engine::run_state<State>().languages[id] = std::move(table);
}

Language current_language()
{
    return UtilData::get_language();
}

LanguageEntry text_row(int text_id, Language language_id)
{
    const auto table = languages().find(language_id);
    // A language without a table and a table without the id are treated alike.
    if (table != languages().end() && table->second.data.contains(text_id))
        return table->second.data.at(text_id);
    engine::report_problem(texts_path,
                           fmt::format("no text {} in language {}", text_id, static_cast<int>(language_id)));
    // The empty entry still carries the default font and a scale of 1, so it can be shown on a
    // label.
    return {};
}

} // namespace bw
