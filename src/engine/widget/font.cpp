#include "engine/widget/font.h"

#include "engine/render/texture_cache.h"
#include "engine/storage/asset.h"

#include <fmt/core.h>

#include <charconv>
#include <map>
#include <sstream>

namespace engine {
namespace {

// The value of `key=value` or `key="value"` in a line of a BMFont file.
std::string_view field(std::string_view line, std::string_view key)
{
    const auto at = line.find(fmt::format(" {}=", key));
    if (at == std::string_view::npos)
        throw DataError(fmt::format("\"{}\" is missing from \"{}\"", key, line));
    const std::string_view rest = line.substr(at + key.size() + 2);
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
}

int whole_field(std::string_view line, std::string_view key)
{
    const std::string_view digits = field(line, key);
    int value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{})
        throw DataError(fmt::format("\"{}\" is no number in \"{}\"", key, line));
    return value;
}

class BitmapFont final : public Font {
public:
    explicit BitmapFont(const std::string& path) : Font(path)
    {
        load_asset(path, [this](const std::string& content) {
            std::istringstream lines(content);
            for (std::string line; std::getline(lines, line);)
                read(line);
            if (line_height_ <= 0)
                throw DataError("not a bitmap font");
            page_texture(0);
            return true;
        });
    }

private:
    // Where a glyph lies on its page. The first page is loaded with the font, and any other when the first of its
    // glyphs is wanted, so that a page of Chinese glyphs costs nothing to a game in English.
    struct Placed {
        int page;
        Rect part;
        Vec2 offset;
        float advance;
    };

    void read(std::string_view line)
    {
        const auto number = [line](std::string_view key) { return static_cast<float>(whole_field(line, key)); };
        if (line.starts_with("common ")) {
            line_height_ = number("lineHeight");
        } else if (line.starts_with("page ")) {
            page_files_[whole_field(line, "id")] = sibling_path(name(), std::string(field(line, "file")));
        } else if (line.starts_with("char ")) {
            placed_[static_cast<char32_t>(whole_field(line, "id"))] = {
                whole_field(line, "page"),
                {number("x"), number("y"), number("width"), number("height")},
                {number("xoffset"), number("yoffset")},
                number("xadvance")};
        }
    }

    std::optional<Glyph> make_glyph(char32_t character) override
    {
        const auto placed = placed_.find(character);
        if (placed == placed_.end())
            return std::nullopt;
        const auto& [page, part, offset, advance] = placed->second;
        return Glyph{{page_texture(page), part}, offset, advance};
    }

    // A page that is missing or is no picture is reported at the first need of it, and its glyphs draw nothing.
    TexturePtr page_texture(int id)
    {
        const auto [page, first_need] = pages_.try_emplace(id);
        if (const auto file = page_files_.find(id); first_need && file != page_files_.end())
            page->second = textures().load(file->second);
        return page->second;
    }

    std::map<int, std::string> page_files_;
    std::unordered_map<char32_t, Placed> placed_;
    std::map<int, TexturePtr> pages_;
};

} // namespace

FontPtr Font::bitmap(const std::string& path)
{
    FontPtr& font = run_state<std::map<std::string, FontPtr>>()[path];
    if (!font)
        font = std::make_shared<BitmapFont>(path);
    return font;
}

const Glyph& Font::glyph(char32_t character)
{
    if (const auto known = glyphs_.find(character); known != glyphs_.end())
        return known->second;
    const std::optional<Glyph> made = make_glyph(character);
    // A font that could not be loaded has been reported as a whole.
    if (!made && line_height_ > 0)
        report_problem(name_, fmt::format("no glyph for U+{:04X}", static_cast<std::uint32_t>(character)));
    return glyphs_[character] = made.value_or(Glyph{});
}

} // namespace engine
