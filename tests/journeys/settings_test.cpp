/*
 * Changes the language and the sound switches through the settings dialog and checks what the
 * player then sees and hears. The language test runs one table of dialogs before and after the
 * switch, so that the same labels are compared in both languages. The sound test asks the audio
 * engine itself what it plays. Both start the game again on the same record, since a choice has to
 * outlast the running game.
 */
#include "engine/audio/audio.h"
#include "support/journey_test.h"

using namespace bw;

namespace {

using ChangingSettings = JourneyTest;

TEST_F(ChangingSettings, ALanguageReachesTheMapAtOnceAndEachDialogAtItsNextShow)
{
    const struct {
        const char *window, *closer, *label, *english, *chinese;
    } dialogs[] = {
        {"shop", "backItem", "row_4/title", "Buy", "购买"},
        {"buypower", "backItem", "title", "Buy", "购买"},
        {"store", "closeItem", "row_2/Image_28", "Owned", "拥有"},
        {"vip", "backItem", "vipItem_2/title", "Golden VIP", "vip 金卡"},
        {"title", "backItem", "CurrentName", "Newcomer", "泡泡新手"},
        {"awardbox", "close_Item", "tipsLabel", "0 gold", "0 金币"},
        {"task", "backItem", "claim_label", "Claim", "领取"},
        {"set", "back_Item", "language_lable", "English", "简体中文"},
    };
    const auto expect_dialogs_in = [&](Language language) {
        // Each dialog is closed before the next is shown, and is shown anew for each language,
        // because an open one need not change its texts.
        for (const auto& dialog : dialogs) {
            game->show(dialog.window);
            game->wait(slide_seconds);
            EXPECT_EQ(text(dialog.window, dialog.label),
                      language == Language::english ? dialog.english : dialog.chinese);
            tap(dialog.window, dialog.closer);
        }
    };
    reach_map([] { UtilData::set_language(Language::english); });
    expect_dialogs_in(Language::english);

    tap("home", "sett_Item");
    tap("set", "language_Item");
    // The first tap opens the list, this one folds it away, and the third opens it again for the
    // choice.
    tap("set", "language_Item");
    EXPECT_FALSE(has("set", "ListView"));
    tap("set", "language_Item");
    EXPECT_EQ(text("set", "ListView/language"), "English");
    tap("set", "language_1");
    EXPECT_EQ(game->windows(), just_the_map);
    EXPECT_EQ(text("home", "vip_lab"), "会员");
    expect_dialogs_in(Language::chinese);

    tap("home", "sett_Item");
    tap("set", "language_Item");
    tap("set", "Button_language");
    EXPECT_EQ(text("home", "vip_lab"), "VIP") << "English is the first row";
    UtilData::set_language(Language::chinese);

    // With this clock the award dialog is expected after the title, so its texts can be checked in
    // Chinese, the language set again just before.
    options.clock = "2027-01-16T12:00:00";
    start();
    leave_title();
    EXPECT_EQ(text("award", "Day2/Day_lab"), "第2天");
    EXPECT_TRUE(has("award", "Vip_img"));
    EXPECT_FALSE(has("award", "Vip_img2"));
}

TEST_F(ChangingSettings, SoundSwitchesActAtOnceAndOutlastARestart)
{
    reach_map();
    tap("home", "sett_Item");
    EXPECT_FALSE(has("set", "music_check_bg"));
    tap("set", "CheckBox_music");
    tap("set", "CheckBox_eff");
    EXPECT_EQ(engine::audio().playing_music(), "");
    EXPECT_EQ(engine::audio().effects_volume(), 0);

    reach_map();
    EXPECT_EQ(engine::audio().playing_music(), "");
    tap("home", "sett_Item");
    EXPECT_TRUE(has("set", "music_check_bg"));
    EXPECT_TRUE(has("set", "eff_check_bg"));
    tap("set", "CheckBox_music");
    tap("set", "CheckBox_eff");
    EXPECT_FALSE(has("set", "eff_check_bg"));
    EXPECT_EQ(engine::audio().playing_music(), "sounds/game_music.mp3");
    EXPECT_EQ(engine::audio().music_volume(), 1);
    // Times(1) asks for exactly one shoot effect: none would fail as much as two.
    EXPECT_THAT(engine::audio().recent_effects(), testing::Contains("sounds/shoot.mp3").Times(1));
}

} // namespace
