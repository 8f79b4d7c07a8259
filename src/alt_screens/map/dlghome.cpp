/*
 * Runs the map screen: its buttons, the chapter being shown and the way into the endless mode. The
 * constructor wires the controls once, and show refreshes what may have changed since the last
 * visit. Choosing a chapter goes through setdata, which clears the old map before the new levels
 * are put in. A marker opens its level's start window, while the endless button first spends a
 * life and then closes this screen.
 */
#include "alt_screens/map/dlghome.h"

#include "battle/scenes/unlimit_battle.h"
#include "screens/lives.h"
#include "screens/map/chapters.h"
#include "screens/map/home_controls.h"
#include "screens/map/message_box.h"
#include "ui/transition/clouds.h"
#include "ui/transition/curtain.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

// A show offers the endless mode from this level on, until a chapter is built.
constexpr int early_endless_level = 9;
constexpr double top_bar_again_seconds = 0.2;

void show_top_bar()
{
    GameUIManager::show_window("user");
}

} // namespace

Dlghome::Dlghome()
    : Dlgbase("CUI/yq_Home.json"), chapter_view_(*view), task_Item(add_button("task_Item", [this] { task_func(); })),
      socialityBg(get("socialityBg"))
{
    wire_chapter_buttons(*view, [this](int chapter) { level_func(chapter); });
    for (const auto& [name, text] : home_captions)
        add_label(name, text);
    add_button("sett_Item", sett_func);
    add_button("addfriendItem", add_friend_func);
    add_button("title_Item", title_func);
    add_button("vip_btn", vip_func);
    add_button("Button_facebook", facebook_func);
    // An empty handler: a tap on this one leads nowhere.
    add_button("stroe_Item", {});
    add_button("Button_sociality", [this] { sociality_func(); });
    socialityBg->set_visible(false);
}

void Dlghome::show()
{
    Dlgbase::show();
    showBigLevelBtn();
    addCloud();
    setBGM();
    showUnlimitBtn();
    // Lets the endless button work again after task_func blocked it on the way out.
    click = false;
    showPower();
    // The curtain goes last, when the rest of the screen has been set up behind it.
    Curtain::hide();
}

void Dlghome::onhide(Callback on_hidden)
{
    // The base is given no callback, because the caller's must not run until the top bar has been
    // dealt with too.
    Dlgbase::onhide({});
    if (GameUIManager::is_showing("user"))
        GameUIManager::hide_window("user");
    if (on_hidden)
        on_hidden();
}

void Dlghome::showBigLevelBtn()
{
    enable_open_chapters(*view);
}

void Dlghome::addCloud()
{
    const BigCloudLayer clouds = BigCloudLayer::create();
    big_cloud = clouds.view;
    park_clouds(*view, clouds);
}

void Dlghome::setBGM()
{
    play_map_music();
}

void Dlghome::showUnlimitBtn() const
{
    translate_endless_button(*task_Item.button);
    // levelInit later replaces this threshold with endless_opening_level.
    setUnlimitLevel(early_endless_level);
}

void Dlghome::setUnlimitLevel(int levels_needed) const
{
    // The level needed is itself enough: with 9 needed, a highest level of 9 enables the button
    // and 8 does not.
    task_Item.button->set_enabled(UtilData::get_max_tower() >= levels_needed);
}

void Dlghome::showPower()
{
    show_top_bar();
    // The second call brings the bar back if something hid it in the meantime.
    after(top_bar_again_seconds, show_top_bar);
}

void Dlghome::showAwardDaily()
{
    offer_daily_award();
}

void Dlghome::showLimitTips()
{
    uptoTop();
    GameUIManager::show_window("limittips");
}

void Dlghome::level_func(int chapter)
{
    // The base's show is called, not this class's, so opening a chapter does not add the clouds or
    // start the music again.
    Dlgbase::show();
    setdata(chapter);
}

void Dlghome::setdata(int chapter)
{
    showSorllView(chapter);
    showLevel(chapter);
}

void Dlghome::showSorllView(int chapter)
{
    // The markers of the last chapter are let go before the list is emptied and the new scenery
    // drawn. Otherwise map_Item_List would mix the levels of two chapters.
    for (levelBtn& marker : map_Item_List)
        marker.release();
    map_Item_List.clear();
    chapter_view_.draw_scenery(chapter);
}

void Dlghome::levelInit(int chapter)
{
    for (int place = 1; place <= levels_per_chapter; ++place)
        add_marker(level_at(chapter, place), chapter_view_.place(place));
    scrollToPercentLevel();
    nextBigLevel(chapter);
    setUnlimitLevel(endless_opening_level);
}

void Dlghome::add_marker(int level, Vec2 place)
{
    // The handler captures only the level's number, so it does not depend on this dialog.
    const levelBtn marker = levelBtn::create(chapter_view_.marker_model(), [level] { open_star(level); });
    marker.view->set_name("marker_" + std::to_string(level));
    marker.view->set_position(place);
    marker.showStarNum(level);
    marker.setLevelText(level);
    marker.setLevelType(level);
    chapter_view_.add_marker(marker.view);
    map_Item_List.push_back(marker);
    // The hand points at the first level not yet passed: with 12 as the highest, that is 13. A
    // chapter without that level gets no hand.
    if (level == UtilData::get_max_tower() + 1)
        showHand(place);
}

void Dlghome::scrollToPercentLevel() const
{
    chapter_view_.scroll_past(UtilData::get_max_tower());
}

void Dlghome::nextBigLevel(int chapter)
{
    const auto on_tap = [this, chapter] { next_func(chapter - 1); };
    // The down arrow leads to the chapter before this one, from 3 to 2, and is disabled in chapter
    // 1, which has none before it.
    chapter_view_.add_arrow(ChapterView::Arrow::down, on_tap)->set_enabled(chapter > 1);
}

void Dlghome::preBigLevel(int chapter)
{
    chapter_view_.add_arrow(ChapterView::Arrow::up, [this, chapter] {
        // The lock is read at the tap and not when the arrow is made, so a later change of is_lock
        // counts.
        if (is_lock)
            yq_MessgeBox::tell(yq_MessgeBox::last_level_needs_star_text);
        else
            pre_func(chapter + 1);
    });
}

void Dlghome::pre_func(int chapter)
{
    // Past the last chapter nothing happens, and the present map stays.
    if (chapter <= chapter_count)
        setdata(chapter);
}

void Dlghome::open_star(int level)
{
    GameUIManager::setshow_window("start", level);
}

void Dlghome::task_func()
{
    // The order matters: once click is set, a second tap returns before it can spend another life.
    if (click || !spend_life_or_offer_more())
        return;
    // Set only after a life was spent, so a refused tap can be tried again. It stays set until the
    // next show.
    click = true;
    // The battle is entered through the closing's callback, not directly from the tap.
    close(unlimitBattle::enter);
}

void Dlghome::sett_func()
{
    GameUIManager::show_window("set");
}

void Dlghome::add_friend_func()
{
    yq_MessgeBox::tell(yq_MessgeBox::more_to_come_text);
}

void Dlghome::title_func()
{
    GameUIManager::show_window("title");
}

void Dlghome::facebook_func()
{
    open_social_page();
}

void Dlghome::vip_func()
{
    GameUIManager::show_window("vip");
}

} // namespace bw
