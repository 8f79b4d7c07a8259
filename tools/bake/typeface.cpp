#include "bake/typeface.h"

#include "bake/job.h"

#include <cairo-ft.h>
#include <fmt/format.h>

namespace bw::bake {

namespace {

using FontSet = Owned<FcFontSet, FcFontSetDestroy>;

FontSet find_installed(const std::string& name)
{
    using Pattern = Owned<FcPattern, FcPatternDestroy>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    // Listing, unlike matching, never offers a stand-in.
    const Owned<FcObjectSet, FcObjectSetDestroy> properties(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    FontSet found(FcFontList(nullptr, wanted.get(), properties.get()));
    if (!found || found->nfont == 0)
        throw std::runtime_error(fmt::format("the typeface \"{}\" is not installed", name));
    return found;
}

cairo_scaled_font_t* open_font(const std::string& name, double size)
{
    const FontSet found = find_installed(name);
    const Owned<cairo_font_face_t, cairo_font_face_destroy> face(
        cairo_ft_font_face_create_for_pattern(found->fonts[0]));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_matrix_t scale;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&scale, size, size);
    cairo_matrix_init_identity(&identity);
    return cairo_scaled_font_create(face.get(), &scale, &identity, options.get());
}

} // namespace

void copy_typeface(Job& job)
{
    const std::string source = job.read(job.source());
    const FontSet found = find_installed(source.substr(0, source.find('\n')));
    FcChar8* file = nullptr;
    if (FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error("the typeface has no file");
    std::filesystem::copy_file(reinterpret_cast<const char*>(file), job.output(job.stem() + ".ttf"),
                               std::filesystem::copy_options::overwrite_existing);
}

Typeface::Typeface(const std::string& pattern, double size) : font_(open_font(pattern, size)) {}

std::optional<cairo_text_extents_t> Typeface::measure(char32_t character) const
{
    const cairo_glyph_t glyph = glyph_for(character);
    if (glyph.index == 0)
        return std::nullopt;
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font_.get(), &glyph, 1, &extents);
    return extents;
}

void Typeface::trace(cairo_t* context, char32_t character) const
{
    const cairo_glyph_t glyph = glyph_for(character);
    cairo_set_scaled_font(context, font_.get());
    cairo_glyph_path(context, &glyph, 1);
}

cairo_glyph_t Typeface::glyph_for(char32_t character) const
{
    FT_Face face = cairo_ft_scaled_font_lock_face(font_.get());
    if (!face)
        throw std::runtime_error("a typeface cannot be opened");
    const cairo_glyph_t glyph{FT_Get_Char_Index(face, character), 0, 0};
    cairo_ft_scaled_font_unlock_face(font_.get());
    return glyph;
}

} // namespace bw::bake
