// Runs the real bakery on small folders of sources.
#include "bake/workshop.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string svg(std::string_view body)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">{}</svg>)", body);
}

std::string table(int id, std::string_view chinese, std::string_view english, std::string_view font = "body")
{
    const auto entry = [&](std::string_view text) {
        return nlohmann::json{{"string", text}, {"fnt", font}, {"size", 1}};
    };
    return nlohmann::json{{std::to_string(id), {{"zh", entry(chinese)}, {"en", entry(english)}}}}.dump();
}

class Bakery : public testing::Test {
protected:
    Bakery() { put("_shared/palette.xml", R"(<palette ink="#ff0000"/>)"); }

    void put(const std::string& path, std::string_view content) const
    {
        fs::create_directories(fs::path(folder.file("in/" + path)).parent_path());
        folder.write("in/" + path, content);
    }

    void remove(const std::string& path) const { fs::remove(folder.file("in/" + path)); }
    bool is_baked(const std::string& path) const { return fs::exists(folder.file("out/" + path)); }
    std::string bake() const { return folder.run({BAKERY_PROGRAM, folder.file("in"), folder.file("out")}); }

    // What the bakery said as it failed; empty if it succeeded.
    std::string failure() const
    {
        try {
            bake();
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // As 0xRRGGBBAA.
    std::uint32_t pixel(const std::string& path, int x, int y) const
    {
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface loaded(IMG_Load(folder.file("out/" + path).c_str()), SDL_FreeSurface);
        if (!loaded)
            throw std::runtime_error(SDL_GetError());
        const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0), SDL_FreeSurface);
        return static_cast<const std::uint32_t*>(picture->pixels)[y * picture->w + x];
    }

    bw::bake::Workshop folder;
};

TEST_F(Bakery, PicturesHaveStraightAlphaAndColourBledIntoClearPixels)
{
    put("half.svg", svg(R"(<rect width="4" height="8" fill="{ink}" opacity=".2"/>)"));
    put("wall.jpg.svg", svg(R"(<rect width="8" height="8" fill="#fff"/>)"));
    bake();
    EXPECT_EQ(pixel("half.png", 3, 4), 0xff000033);
    EXPECT_EQ(pixel("half.png", 4, 4), 0xff000000);
    EXPECT_EQ(pixel("wall.jpg", 4, 4), 0xffffffff);
    EXPECT_TRUE(folder.read("out/wall.jpg").starts_with("\xff\xd8"));
}

TEST_F(Bakery, AFamilyBakesOncePerMemberFromSharedParts)
{
    put("_shared/square.svg", svg(R"(<rect id="square" width="8" height="8"/>)"));
    put("art/_tints.xml", R"(<family><member name="a"/><member name="b" tint="#0000ff"/></family>)");
    put("art/tile.svg", svg(R"(<family href="_tints.xml" file="tile_{name}"><defaults tint="{ink}"/></family>
                               <include href="/_shared/square.svg"/><use href="#square" fill="{tint}"/>)"));
    bake();
    EXPECT_EQ(pixel("art/tile_a.png", 0, 0), 0xff0000ff);
    EXPECT_EQ(pixel("art/tile_b.png", 0, 0), 0x0000ffff);
    for (const char* path : {"art/tile.png", "art/_tints.xml", "_shared"})
        EXPECT_FALSE(is_baked(path)) << path;

    // Members in the source pick from the shared family, and may change what they take of it.
    put("art/tile.svg", svg(R"(<family href="_tints.xml" file="tile_{name}"><defaults tint="{ink}"/>
                                 <member name="b" tint="#00ff00"/></family>
                               <include href="/_shared/square.svg"/><use href="#square" fill="{tint}"/>)"));
    bake();
    EXPECT_EQ(pixel("art/tile_b.png", 0, 0), 0x00ff00ff);
    EXPECT_FALSE(is_baked("art/tile_a.png"));
    put("art/tile.svg", svg(R"(<family href="_tints.xml" file="tile_{name}"><member name="c"/></family>)"));
    EXPECT_THAT(failure(), HasSubstr("the shared family has no member \"c\""));
}

TEST_F(Bakery, BakesOnlyWhatChangedAndRemovesWhatIsStale)
{
    put("_part.svg", svg(R"(<rect id="part" width="8" height="8" fill="{ink}"/>)"));
    put("user.svg", svg(R"(<include href="_part.svg"/><use href="#part"/>)"));
    put("other.svg", svg(""));
    put("data.json", "{}");
    EXPECT_THAT(bake(), HasSubstr("3 baked"));
    EXPECT_THAT(bake(), HasSubstr("0 baked"));

    put("_shared/palette.xml", R"(<palette ink="#00ff00"/>)");
    EXPECT_THAT(bake(), HasSubstr("2 baked"));
    EXPECT_EQ(pixel("user.png", 0, 0), 0x00ff00ff);

    put("_part.svg", svg(R"(<rect id="part" width="8" height="8" fill="#00f"/>)"));
    EXPECT_THAT(bake(), HasSubstr("1 baked"));
    EXPECT_EQ(pixel("user.png", 0, 0), 0x0000ffff);

    fs::remove(folder.file("out/data.json"));
    remove("other.svg");
    bake();
    EXPECT_TRUE(is_baked("data.json"));
    EXPECT_FALSE(is_baked("other.png"));
}

TEST_F(Bakery, ABadSourceFailsEveryRunUntilItIsMended)
{
    put("good.svg", svg(""));
    const struct {
        std::string path, content, reason;
    } cases[] = {
        {"open.svg", "<svg>\n<g></svg>", "line 2"},
        {"sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "width"},
        {"colour.svg", svg(R"(<rect fill="{mauve}"/>)"), "{mauve}"},
        {"dangling.svg", svg(R"(<use href="#ghost"/>)"), "ghost"},
        {"lonely.svg", svg(R"(<include href="_gone.svg"/>)"), "_gone.svg"},
        {"escape.svg", svg(R"(<family><member name="../x"/></family>)"), "outside"},
        {"twin.svg", svg(R"(<family><member name="good"/></family>)"), "good.png"},
        {"comma.json", "[1,]", "parse error"},
        {"twice.json", R"({"a": 1, "a": 2})", "twice"},
        {"map.tmx", "<map>", "line 1"},
        {"paint.font.xml", R"(<font size="20" fill="red"/>)", "colour"},
        {"short_bar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n", "Bar"},
        {"long_loop.abc", "% loop: 64\nX:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|\n", "the loop lasts"},
        {"endless.sox", "0 synth sine 440", "not a number"},
        {"unknown.sox", "0 synth 0.1 sine 440 sparkle", "sox failed"},
        {"mute.sox", "# No voices.", "no sound"},
        {"photo.png", "", "no rule"},
    };
    for (const auto& [path, content, reason] : cases) {
        put(path, content);
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(failure(), AllOf(HasSubstr(path), HasSubstr(reason)));
        remove(path);
    }
    EXPECT_EQ(failure(), "");
    EXPECT_TRUE(is_baked("good.png"));
}

TEST_F(Bakery, LeavesAFolderOfOtherFilesAlone)
{
    fs::create_directories(folder.file("out"));
    folder.write("out/diary.txt", "mine");
    EXPECT_THAT(failure(), HasSubstr("not baked"));
    EXPECT_EQ(folder.read("out/diary.txt"), "mine");
}

class BakedTexts : public Bakery {
protected:
    BakedTexts()
    {
        put("CUI/fonts/body.font.xml", R"(<font size="24" fill="{ink}" extra="∞"/>)");
        put("data/texts/first.json", table(1, "第%d天", "Day %d"));
    }

    static auto has_glyph(char32_t character) { return HasSubstr(fmt::format("char id={} ", unsigned{character})); }
    std::string font() const { return folder.read("out/CUI/fonts/body.fnt"); }
};

TEST_F(BakedTexts, TablesAreMergedAndFontsFollowTheTextsInUse)
{
    bake();
    EXPECT_THAT(font(), AllOf(has_glyph(U'~'), has_glyph(U'∞'), has_glyph(U'天'), Not(has_glyph(U'关'))));
    // The Chinese glyphs are on a page of their own.
    EXPECT_THAT(font(), AllOf(HasSubstr("pages=2"), HasSubstr("page id=0 file=\"body.png\""),
                              HasSubstr("page id=1 file=\"body_chinese.png\""),
                              testing::ContainsRegex("char id=126 [^\n]* page=0 "),
                              testing::ContainsRegex("char id=22825 [^\n]* page=1 ")));
    EXPECT_TRUE(fs::exists(folder.file("out/CUI/fonts/body_chinese.png")));

    put("data/texts/second.json", table(12, "关", "Stage"));
    put("layout.json", R"({"children": [{"text": "糖"}]})");
    bake();
    EXPECT_THAT(font(), AllOf(has_glyph(U'关'), has_glyph(U'糖')));
    const auto merged = nlohmann::json::parse(folder.read("out/data/texts.json"));
    EXPECT_EQ(merged.at("1").at("zh").at("string"), "第%d天");
    EXPECT_EQ(merged.at("12").at("en").at("string"), "Stage");
}

TEST_F(BakedTexts, AFaultyRowFailsTheBuild)
{
    const struct {
        std::string content, reason;
    } cases[] = {
        {R"({"2": {"zh": {"string": "好", "fnt": "body", "size": 1}}})", "\"en\" is missing"},
        {table(1, "好", "Good"), "first.json has this id"},
        {table(0, "好", "Good"), "from 1 up"},
        {table(2, "%d金币", "%d of %d"), "number fields"},
        {table(2, "好", "Good", "fancy"), "no font"},
        {table(2, "好", "Good \U0001F36E"), "U+1F36E"},
    };
    for (const auto& [content, reason] : cases) {
        put("data/texts/second.json", content);
        EXPECT_THAT(failure(), AllOf(HasSubstr("second.json"), HasSubstr(reason)));
    }
}

} // namespace
