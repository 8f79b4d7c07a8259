#include "bake/texts.h"

#include "bake/data.h"
#include "bake/job.h"

#include <fmt/format.h>
#include <glib.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace bw::bake {

using nlohmann::json;

namespace {

void require(bool condition, const std::string& fault)
{
    if (!condition)
        throw std::runtime_error(fault);
}

// The letters of the fields to fill in, in order: "dd" for "%d of %d".
std::string fields_of(const std::string& text)
{
    std::string fields;
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
        if (g_ascii_isalpha(text[at + 1]))
            fields += text[at + 1];
    }
    return fields;
}

void check_row(const std::string& id, const json& row, const std::vector<std::string>& fonts)
{
    require(id.find_first_not_of("0123456789") == std::string::npos && !id.empty() && id[0] != '0',
            "an id is a number from 1 up");
    for (const char* language : {"zh", "en"}) {
        require(row.contains(language), fmt::format("\"{}\" is missing", language));
        const json& entry = row[language];
        const auto font = entry.at("fnt").get<std::string>();
        require(std::ranges::count(fonts, fmt::format("CUI/fonts/{}.font.xml", font)) != 0,
                fmt::format("there is no font \"{}\"", font));
        require(entry.at("size").get<double>() > 0, "a size is above 0");
    }
    require(fields_of(row["zh"].at("string")) == fields_of(row["en"].at("string")),
            "the number fields of the two languages differ");
}

void collect(Characters& characters, const json& value, const std::string& source)
{
    for (const auto& [key, child] : value.items()) {
        if (child.is_structured())
            collect(characters, child, source);
        else if (child.is_string() && (key == "text" || key == "string"))
            add_characters(characters, child, source);
    }
}

} // namespace

void bake_texts(Job& job)
{
    const auto fonts = job.list(".font.xml");
    json merged = json::object();
    std::map<std::string, std::string> table_of;
    for (const std::string& path : job.list(".json")) {
        if (!path.starts_with(job.source() + "/"))
            continue;
        const json table = read_json(job, path);
        for (const auto& [id, row] : table.items()) {
            try {
                const auto [owner, is_first] = table_of.emplace(id, path);
                require(is_first, fmt::format("{} has this id too", owner->second));
                check_row(id, row, fonts);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: text {}: {}", path, id, error.what()));
            }
            merged[id] = row;
        }
    }
    job.write(job.source() + ".json", merged.dump());
}

void add_characters(Characters& characters, const std::string& utf8, const std::string& source)
{
    require(g_utf8_validate(utf8.c_str(), -1, nullptr), "a text is not UTF-8");
    for (const char* at = utf8.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        if (const char32_t character = g_utf8_get_char(at); character >= U' ')
            characters.emplace(character, source);
    }
}

Characters characters_in_use(Job& job)
{
    Characters characters;
    for (const std::string& path : job.list(".json")) {
        // A malformed file is reported by its own rule.
        if (const json content = json::parse(job.read(path), nullptr, false); content.is_structured())
            collect(characters, content, path);
    }
    return characters;
}

} // namespace bw::bake
