// The font that is set from the game's two typefaces while it runs, for texts that no baked font can foresee.
#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"
#include "engine/widget/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

// In the order in which they are asked for a character.
constexpr const char* typeface_paths[] = {"fonts/latin.ttf", "fonts/chinese.ttf"};
// In ems, as in the baked fonts.
constexpr float line_share = 7.f / 6;
constexpr float baseline_share = 11.f / 12;
constexpr int largest_size = 512;

using Typeface = std::shared_ptr<TTF_Font>;

// TTF_Init runs only when the file is found, so the early return never leaves a use of the library
// behind.
Typeface open_typeface(const std::string& path, int size)
{
    const auto file = files().find(path);
    if (!file || TTF_Init() != 0) {
        report_problem(path, file ? TTF_GetError() : "no such file");
        return nullptr;
    }
    // The library counts its users.
    const Typeface typeface(TTF_OpenFont(file->c_str(), size), [](TTF_Font* done) {
        // A shared_ptr runs its deleter for a null pointer too, so a typeface that fails to open
        // still gives back its TTF_Init. The font is closed first, because the last TTF_Quit shuts
        // the library down.
        TTF_CloseFont(done);
        TTF_Quit();
    });
    if (!typeface)
        report_problem(path, TTF_GetError());
    return typeface;
}

class SystemFont final : public Font {
public:
    // A typeface that cannot be opened is left out, and the remaining one serves alone. At size 24
    // the line height is 28.
    explicit SystemFont(int size) : Font("the system font"), size_(static_cast<float>(size))
    {
        line_height_ = std::round(size_ * line_share);
        for (const char* path : typeface_paths) {
            if (Typeface typeface = open_typeface(path, size))
                typefaces_.push_back(std::move(typeface));
        }
    }

private:
    std::optional<Glyph> make_glyph(char32_t character) override
    {
        // The first typeface that has the character wins, so Latin letters come from the Latin one
        // even where both hold them.
        for (const Typeface& typeface : typefaces_) {
            if (TTF_GlyphIsProvided32(typeface.get(), character))
                return render(typeface.get(), character);
        }
        return std::nullopt;
    }

    Glyph render(TTF_Font* typeface, char32_t character) const
    {
        int left = 0;
        int advance = 0;
        TTF_GlyphMetrics32(typeface, character, &left, nullptr, nullptr, nullptr, &advance);
        // Puts both typefaces on one baseline: at size 24 it lies at 22, so an ascent of 20 gives
        // a top of 2.
        const float top = std::round(size_ * baseline_share) - static_cast<float>(TTF_FontAscent(typeface));
        Glyph glyph{.offset = {std::min(left, 0), top}, .advance = static_cast<float>(advance)};
        // Without a surface the glyph has no picture but keeps its advance.
        if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(typeface, character, {255, 255, 255, 255}))
            glyph.picture = Picture(std::make_shared<Texture>(name(), Bitmap(surface)));
        return glyph;
    }

    float size_;
    std::vector<Typeface> typefaces_;
};

} // namespace

FontPtr Font::system(float size)
{
    // Sizes share a font once rounded: 23.6 and 24.2 both give 24, while 0.3 becomes 1 and 600
    // becomes 512.
    const int whole_size = std::clamp(static_cast<int>(std::lround(size)), 1, largest_size);
    FontPtr& font = run_state<std::map<int, FontPtr>>()[whole_size];
    if (!font)
        font = std::make_shared<SystemFont>(whole_size);
    return font;
}

} // namespace engine
