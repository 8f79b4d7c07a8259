// What holds for every dialog.
#include "support/journey_test.h"

using namespace bw;

namespace {

// The parameter is the key under which the game shows the dialog.
class EveryDialog : public JourneyTest, public testing::WithParamInterface<std::string> {};

// The key also becomes the test's name, so a failure names its dialog. Keys must therefore be
// unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Each, EveryDialog,
                         testing::Values("exit", "msg", "set", "start", "pause", "leave", "lost", "result", "newtitle",
                                         "limittips", "enterunlimit", "unlimit", "shop", "buypower", "store", "vip",
                                         "award", "title", "awardbox", "task"),
                         [](const auto& info) { return info.param; });

// A missing text row or glyph is a fault of the run.
TEST_P(EveryDialog, ReadsInBothLanguagesAndKeepsTouchesFromTheMap)
{
    const std::string& key = GetParam();
    reach_map();
    for (const Language language : {Language::chinese, Language::english}) {
        // Set before the dialog is shown, so that its texts are built in this language.
        UtilData::set_language(language);
        game->show(key);
        game->wait(slide_seconds);
        game->step(1, true);
        // A percent sign left in a text would be a placeholder that nobody filled in.
        for (const ShownWidget& widget : game->tree(key))
            EXPECT_THAT(widget.text, testing::Not(testing::HasSubstr("%"))) << widget.name;
    }
    // Touches a button of the window beneath while the dialog is open. The touch must be
    // swallowed, so no further window appears.
    tap("user", "gold_Item");
    EXPECT_THAT(game->windows(), testing::UnorderedElementsAre("home", "user", key));
}

} // namespace
