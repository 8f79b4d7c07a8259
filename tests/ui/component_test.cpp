/*
 * Checks the texts and widgets of the user interface, above all how they follow the stored
 * language. Changing the language does not touch what is already on show: dialogs take it up when
 * shown again and buttons in `onEnter`. The tests therefore change it first and then show or
 * enter.
 */
#include "engine/storage/store.h"
#include "ui_test.h"

namespace bw {
namespace {

using Components = UiTest;

TEST(Texts, FieldsAreFilledInTurnWhateverTheCounts)
{
    // Each "%d" takes the next number; spare numbers are ignored and spare fields stay as they
    // are. "%%" becomes "%" and takes no number, so "%%d" gives "%d" and leaves the 1 unused.
    // Other fields and a lone "%" are kept.
    const struct {
        const char* text;
        std::vector<int> numbers;
        const char* filled;
    } cases[] = {{"%d of %d", {3, -12}, "3 of -12"},
                 {"金币%d", {5, 6}, "金币5"},
                 {"%d, %d", {1}, "1, %d"},
                 {"%d%% %s%n %", {9}, "9% %s%n %"},
                 {"%%d", {1}, "%d"}};
    for (const auto& [text, numbers, filled] : cases)
        EXPECT_EQ(fill_fields(text, numbers), filled);
}

TEST_F(Components, TextsComeFromTheTableOfTheStoredLanguage)
{
    // 1 selects Chinese, and unknown values such as 0 and 7 give English.
    for (const auto& [stored, text] : {std::pair{1, "关卡"}, {2, "Stage"}, {0, "Stage"}, {7, "Stage"}}) {
        engine::store().set_int("language", stored);
        EXPECT_EQ(text_row(12).string, text) << stored;
    }
    language({Language::english, {{12, {"Level"}}}});
    EXPECT_EQ(text_row(12).string, "Level");
    EXPECT_EQ(text_row(14).string, "");
    // The missing row 14 gives an empty text and one fault, which must be taken here or the
    // fixture fails the test.
    EXPECT_EQ(take_faults(), 1);
}

TEST_F(Components, ADialogTakesUpANewLanguageAtItsNextShow)
{
    SampleDialog& dialog = open();
    const Label& title = *dialog.title.LabelFont;
    EXPECT_EQ(title.font(), "CUI/fonts/yh_48.fnt");
    EXPECT_EQ(title.text_scale(), 0.9f);
    dialog.title.setText("Stage 3");
    // Showing the dialog again in the same language keeps a text set by hand. Only the first show
    // after a change replaces it, with the font and scale of the new language.
    open();
    UtilData::set_language(Language::chinese);
    EXPECT_EQ(title.text(), "Stage 3");

    open();
    EXPECT_EQ(title.text(), "关卡");
    EXPECT_EQ(title.font(), "CUI/fonts/hk_48.fnt");
    EXPECT_EQ(title.text_scale(), 1);
    EXPECT_EQ(dialog.go.title->text(), "开始");

    dialog.title.show_text(9, {6});
    EXPECT_EQ(title.text(), "￥6购买");
}

TEST_F(Components, ATitledButtonTakesItsTitlesSizeUnlessItsOwnIsFixed)
{
    const auto titled = [](float height) {
        const auto widget = std::make_shared<Button>();
        widget->set_size({50, height});
        return ComponentUtil::createScale9GUIbutton(widget, {}, 2);
    };
    const Size english = Label("VIP Benefits", "CUI/fonts/hk_48.fnt").size();
    const auto roomy = titled(88);
    const auto fixed = titled(60);
    // At height 88 the button keeps its height and takes 0.9 of the English title's width plus
    // 100. At height 60 it takes the title's full size plus 100 and 40.
    EXPECT_EQ(roomy->button->size(), (Size{english.width * 0.9f + 100, 88}));
    EXPECT_EQ(fixed->button->size(), (Size{english.width + 100, english.height + 40}));

    // A size set by hand stays through the language change, while the other button follows its
    // Chinese title, now without the factor 0.9.
    fixed->setButtonSize({140, 70});
    UtilData::set_language(Language::chinese);
    roomy->onEnter();
    fixed->onEnter();
    EXPECT_EQ(roomy->button->size(), (Size{Label("vip专利", "CUI/fonts/hk_48.fnt").size().width + 100, 88}));
    EXPECT_EQ(fixed->button->size(), (Size{140, 70}));
    // Half of 140 across, and 5 above the middle of 70.
    EXPECT_EQ(fixed->title->position(), Vec2(70, 40));
    EXPECT_LT(fixed->title->block().size.width, 140);
}

TEST_F(Components, AButtonCountsGreysOutAndOutlivesItsWrapper)
{
    int taps = 0;
    const auto widget = ui_layer().add<Button>();
    widget->set_size({100, 100});
    auto wrapper = ComponentUtil::createGUIbutton(widget, [&] { ++taps; });
    // The badge shows at most 99, and a count of zero hides it.
    wrapper->setNUM(150);
    EXPECT_EQ(wrapper->num->text(), "99");
    EXPECT_TRUE(wrapper->numBg->visible());
    wrapper->setNUM(0);
    EXPECT_FALSE(wrapper->numBg->visible());

    wrapper->setFilter({255, 255, 0}, 20, true);
    wait(1);
    EXPECT_NEAR(wrapper->Filter->scale().x, 1, 0.001);
    // Entering puts the filter back to 1.2, from where it had shrunk to 1 within the second.
    wrapper->onEnter();
    EXPECT_NEAR(wrapper->Filter->scale().x, 1.2, 0.001);

    wrapper->setTouchEnabled(false);
    tap({10, 10});
    EXPECT_EQ(widget->tint(), (Color{80, 80, 70}));
    wrapper->setTouchEnabled(true);
    // The tap's function must live on with the widget. One tap in all shows that the disabled
    // button ignored its tap and that this one still counts.
    wrapper.reset();
    tap({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(Components, AnAbstractNodeHearsTheRestOfATouchOnlyIfItTakesIt)
{
    int ended = 0;
    AbstractNode node;
    node.view = ui_layer().add();
    node.registerScriptTapHandler();
    node.setTouchEndedFun([&](AbstractNode&, Vec2) { ++ended; });
    tap({5, 5});
    // With false returned for the start of a touch, its end is not passed on, so only the first
    // tap counts.
    node.setTouchBeganReturnValue(false);
    tap({5, 5});
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace bw
