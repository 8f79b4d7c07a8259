/*
 * Bakes a font description into one picture per typeface and a BMFont text file that says where
 * each glyph lies. For each character, measure() fixes a box around the pen on the base line,
 * pack() gives the box a place, draw() paints into it and describe() writes both down. These steps
 * must agree on margins and origin, or glyphs are clipped or sit askew. Vertical values grow
 * downwards from the base line until describe() turns them into offsets from the top of the line.
 */
#include "bake/font.h"

#include "bake/data.h"
#include "bake/job.h"
#include "bake/palette.h"
#include "bake/texts.h"
#include "bake/typeface.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bw::bake {

namespace {

constexpr int page_width = 1024;
constexpr int glyph_gap = 2;

// Shares of the font's size.
constexpr double line_height_share = 56.0 / 48;
constexpr double capital_height_share = 0.73;
constexpr double chinese_size_share = 0.88;
constexpr double chinese_weight_share = 0.019;
constexpr double chinese_lift_share = 0.045;

struct Colour {
    double red, green, blue;
};

struct Style {
    double size;
    Colour top, bottom, outline;
    double outline_width; // how far the outline reaches beyond the letter
    double shadow;        // how far the outline is drawn out downwards
    double spacing;

    // At size 48 the line is 56 high and capitals 35.04, so base() gives (56 + 35.04) / 2 = 45.52,
    // or 46. A shadow of 4 makes it 43.52, or 44, so that letter and shadow are centred together.
    int line_height() const { return static_cast<int>(std::lround(size * line_height_share)); }
    double capital_height() const { return size * capital_height_share; }
    // Capitals stand in the middle of the line, so that a label is centred by its anchor.
    int base() const { return static_cast<int>(std::lround((line_height() + capital_height() - shadow) / 2)); }
};

// A typeface, and what makes it match the others.
struct Face {
    Typeface typeface;
    double weight = 0; // added on each side of a stroke
    double lift = 0;
};

struct Glyph {
    char32_t character;
    // Not owned: the face must outlive the glyph.
    const Face* face;
    double pen_x;                 // where the outline's origin lies, right of the pen
    int left, top, width, height; // the picture's box, from the pen on the base line
    int advance;
    int x = 0, y = 0; // its place on the page
};

Colour parse_colour(const std::string& text)
{
    // Checked in full first, since std::stoi would stop at a bad digit and accept what came
    // before.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
    const auto channel = [&](int at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

Style read_style(pugi::xml_node font, const Values& palette)
{
    const char* fill = font.attribute("fill").value();
    const auto colour = [&](const char* name) {
        // A colour left out takes that of `fill`, so a font with `fill` alone has no gradient.
        return parse_colour(fill_in(font.attribute(name).as_string(fill), palette));
    };
    const auto number = [&](const char* name) { return font.attribute(name).as_double(); };
    if (number("size") <= 0)
        throw std::runtime_error("a font needs a size");
    return {number("size"),          colour("fill"),   colour("fill_bottom"), colour("outline"),
            number("outline_width"), number("shadow"), number("spacing")};
}

Characters characters_of(Job& job, pugi::xml_node font)
{
    Characters characters;
    // "only" replaces the characters in use and the printable ASCII range, while "extra" adds to
    // either.
    if (!font.attribute("only")) {
        characters = characters_in_use(job);
        // emplace() keeps the user already recorded, so a missing glyph is still blamed on the
        // text that needs it.
        for (char32_t printable = U' '; printable <= U'~'; ++printable)
            characters.emplace(printable, job.source());
    }
    for (const char* list : {"only", "extra"})
        add_characters(characters, font.attribute(list).value(), job.source());
    return characters;
}

std::optional<Glyph> measure(char32_t character, const Face& face, const Style& style)
{
    const auto ink = face.typeface.measure(character);
    // Nothing means that the typeface lacks the character; bake_font() then tries the next one.
    if (!ink)
        return std::nullopt;
    // With an x_advance of 20.4, a weight of 0.8 and a spacing of 1, the advance is 23 and pen_x
    // 1.3, so that the extra room is shared by both sides.
    const int advance = static_cast<int>(std::lround(ink->x_advance + 2 * face.weight + style.spacing));
    const double pen_x = (advance - ink->x_advance) / 2;
    // paint() strokes up to this far beyond the outline, less one pixel that holds the smoothed
    // edge.
    const double margin = face.weight + style.outline_width + 1;
    const double left = pen_x + ink->x_bearing;
    const double top = ink->y_bearing - face.lift;
    Glyph glyph{character, &face, pen_x};
    glyph.left = static_cast<int>(std::floor(left - margin));
    glyph.top = static_cast<int>(std::floor(top - margin));
    // Both edges are rounded outwards before they are subtracted: from -2.3 to 17.2 the box runs
    // from -3 to 18 and is 21 wide, where 19.5 rounded up would fall short.
    glyph.width = static_cast<int>(std::ceil(left + ink->width + margin)) - glyph.left;
    glyph.height = static_cast<int>(std::ceil(top + ink->height + margin + style.shadow)) - glyph.top;
    glyph.advance = advance;
    return glyph;
}

// Sets the glyphs in rows, the tallest first, and gives the page's height.
int pack(std::vector<Glyph>& glyphs)
{
    // With the tallest first, a row's first glyph sets its height and little room is lost below
    // the rest. The sort is stable, so equal heights keep the order of the characters.
    std::ranges::stable_sort(glyphs, std::greater{}, &Glyph::height);
    int x = 0;
    int y = 0;
    int bottom = 0;
    for (Glyph& glyph : glyphs) {
        if (x + glyph.width > page_width) {
            x = 0;
            y = bottom + glyph_gap;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width + glyph_gap;
        bottom = std::max(bottom, y + glyph.height);
    }
    return bottom;
}

void paint(cairo_t* context, const Glyph& glyph, double drop, double spread)
{
    cairo_save(context);
    cairo_translate(context, glyph.pen_x, drop - glyph.face->lift);
    glyph.face->typeface.trace(context, glyph.character);
    cairo_fill_preserve(context);
    // A stroke is centred on the path, so half of its width lies inside the letter; hence the
    // factor of 2.
    cairo_set_line_width(context, 2 * (glyph.face->weight + spread));
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
    cairo_restore(context);
}

void draw(cairo_t* context, const Glyph& glyph, const Style& style)
{
    cairo_identity_matrix(context);
    // Puts the pen at the origin: with x = 100 and left = -3 it stands at 103, and the box begins
    // at 100.
    cairo_translate(context, glyph.x - glyph.left, glyph.y - glyph.top);
    cairo_set_source_rgb(context, style.outline.red, style.outline.green, style.outline.blue);
    if (style.shadow > 0)
        paint(context, glyph, style.shadow, style.outline_width);
    if (style.outline_width > 0)
        paint(context, glyph, 0, style.outline_width);

    const Owned<cairo_pattern_t, cairo_pattern_destroy> fill(
        cairo_pattern_create_linear(0, -style.capital_height(), 0, 0));
    cairo_pattern_add_color_stop_rgb(fill.get(), 0, style.top.red, style.top.green, style.top.blue);
    cairo_pattern_add_color_stop_rgb(fill.get(), 1, style.bottom.red, style.bottom.green, style.bottom.blue);
    // Cairo ties the pattern to the coordinates in force now, so the shift in paint() does not
    // move the gradient.
    cairo_set_source(context, fill.get());
    paint(context, glyph, 0, 0);
}

// The glyphs of one typeface, set on a page of their own.
struct Page {
    std::string suffix;
    std::vector<Glyph> glyphs;
    int height = 0;
};

std::string describe(const std::string& name, const Style& style, const std::vector<Page>& pages)
{
    // The format has a single scaleH for all pages. The list must not be empty, which bake_font()
    // ensures.
    const auto tallest = std::ranges::max(pages, {}, &Page::height).height;
    std::string text = fmt::format("info face=\"{0}\" size={1} unicode=1 padding=0,0,0,0 spacing={2},{2}\n"
                                   "common lineHeight={3} base={4} scaleW={5} scaleH={6} pages={7} packed=0\n",
                                   name, std::lround(style.size), glyph_gap, style.line_height(), style.base(),
                                   page_width, tallest, pages.size());
    for (std::size_t id = 0; id < pages.size(); ++id)
        text += fmt::format("page id={} file=\"{}{}\"\n", id, name, pages[id].suffix);
    std::size_t count = 0;
    for (const Page& page : pages)
        count += page.glyphs.size();
    text += fmt::format("chars count={}\n", count);
    for (std::size_t id = 0; id < pages.size(); ++id) {
        for (const Glyph& glyph : pages[id].glyphs) {
            text += fmt::format(
                "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page={} chnl=15\n",
                std::uint32_t{glyph.character}, glyph.x, glyph.y, glyph.width, glyph.height, glyph.left,
                style.base() + glyph.top, glyph.advance, id);
        }
    }
    return text;
}

} // namespace

void bake_font(Job& job)
{
    const auto document = read_xml(job, job.source());
    const Style style = read_style(document.document_element(), read_palette(job));
    const Face latin{Typeface("Dosis:style=ExtraBold", style.size)};
    const Face chinese{Typeface("WenQuanYi Micro Hei", style.size * chinese_size_share),
                       style.size * chinese_weight_share, style.size * chinese_lift_share};

    // The Chinese glyphs have a page of their own, which a game in English never needs to load.
    Page latin_page{".png"};
    Page chinese_page{"_chinese.png"};
    for (const auto& [character, user] : characters_of(job, document.document_element())) {
        if (const auto glyph = measure(character, latin, style))
            latin_page.glyphs.push_back(*glyph);
        else if (const auto chinese_glyph = measure(character, chinese, style))
            chinese_page.glyphs.push_back(*chinese_glyph);
        else
            throw std::runtime_error(fmt::format("{}: no typeface has U+{:04X}", user, std::uint32_t{character}));
    }

    std::vector<Page> pages;
    for (Page* page : {&latin_page, &chinese_page}) {
        // An empty page is left out and takes no id, so a font with Chinese glyphs alone has them
        // on page 0.
        if (page->glyphs.empty())
            continue;
        page->height = pack(page->glyphs);
        // Canvas throws if the page is higher than its largest side.
        const Canvas canvas(page_width, page->height);
        for (const Glyph& glyph : page->glyphs)
            draw(canvas.context(), glyph, style);
        canvas.save_png(job.output(job.stem() + page->suffix));
        pages.push_back(std::move(*page));
    }
    if (pages.empty())
        throw std::runtime_error("a font needs at least one character");
    job.write(job.stem() + ".fnt", describe(std::filesystem::path(job.stem()).filename(), style, pages));
}

} // namespace bw::bake
